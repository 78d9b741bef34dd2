// Scripted stand-ins for prompts, clock, sounds, the desktop's "open", the printer and the program's end.
#pragma once

#include "platform/Clock.h"
#include "platform/ConnectionTester.h"
#include "platform/Launcher.h"
#include "platform/Printer.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Sounds.h"

#include <QList>
#include <QStringList>

class FakePrompts final : public Prompts {
public:
    // Answers given in order; once they run out, every prompt gets its first button.
    QList<PromptAnswer> answers;
    QStringList filesToOpen;
    QStringList filesToSave;
    QStringList filtersToChoose; // the filter chosen with each saved file; unset: the first one offered
    QString documents;           // the documents folder, none unless a test names one

    QList<Prompt> asked;
    QList<FileDialogRequest> dialogs;

    PromptAnswer ask(const Prompt& prompt) override;
    QString chooseFileToOpen(const FileDialogRequest& request) override;
    SaveChoice chooseFileToSave(const FileDialogRequest& request) override;
    QString documentsFolder() const override { return documents; }
};

class FakeClock final : public Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30));
    QLocale userLocale = QLocale(QLocale::French, QLocale::France);
    QList<int> waits;

    QDateTime now() const override { return current; }
    QLocale locale() const override { return userLocale; }
    // Records the wait and moves the time on, without sleeping.
    void waitSeconds(int seconds) override;
};

class FakeSounds final : public Sounds {
public:
    QStringList played; // "found", "notfound", "beep"

    void playFound() override { played << u"found"_qs; }
    void playNotFound() override { played << u"notfound"_qs; }
    void beep() override { played << u"beep"_qs; }
};

class FakeLauncher final : public Launcher {
public:
    QList<QUrl> opened;
    bool result = true;

    bool open(const QUrl& url) override
    {
        opened << url;
        return result;
    }
};

class FakeExit final : public ProgramExit {
public:
    int calls = 0;

    void endNow() override { ++calls; }
    bool hasEnded() const override { return calls > 0; }
};

// Records every connection test; the test answers them in order with `answer`.
class FakeConnectionTester final : public ConnectionTester {
public:
    QStringList hosts;
    QList<quint16> ports;

    void test(const QString& host, quint16 port, std::chrono::milliseconds timeout, Done done) override;
    // Answers the oldest test still waiting; false when none is.
    bool answer(bool connected);
    int waiting() const { return m_waiting.size(); }

private:
    QList<Done> m_waiting;
};

// Records what is printed; `works` false stands for a machine without a printer.
class FakePrinter final : public Printer {
public:
    bool works = true;
    QStringList printed; // the plain text of each document printed
    QList<PrintSettings> settings;

    bool print(const QTextDocument& document, const PrintSettings& printSettings) override;
};

struct FakeServices {
    FakePrompts prompts;
    FakeClock clock;
    FakeSounds sounds;
    FakeLauncher launcher;
    FakeExit exit;
    FakeConnectionTester connections;
    FakePrinter printer;

    Services services() { return {prompts, clock, sounds, launcher, exit, connections, printer}; }
};
