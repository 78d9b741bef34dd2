// What the windows use of the world outside the program, handed to each of them.
#pragma once

class Clock;
class ConnectionTester;
class Launcher;
class Printer;
class ProgramExit;
class Prompts;
class Sounds;

struct Services {
    Prompts& prompts;
    Clock& clock;
    Sounds& sounds;
    Launcher& launcher;
    ProgramExit& exit;
    ConnectionTester& connections;
    Printer& printer;
};
