#include "FakeServices.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace {

PromptAnswer firstButton(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::Yes;
    case PromptButtons::Ok:
    case PromptButtons::OkCancel:
        break;
    }
    return PromptAnswer::Ok;
}

} // namespace

PromptAnswer FakePrompts::ask(const Prompt& prompt)
{
    asked << prompt;
    return answers.isEmpty() ? firstButton(prompt.buttons) : answers.takeFirst();
}

QString FakePrompts::chooseFileToOpen(const FileDialogRequest& request)
{
    dialogs << request;
    return filesToOpen.isEmpty() ? QString() : filesToOpen.takeFirst();
}

SaveChoice FakePrompts::chooseFileToSave(const FileDialogRequest& request)
{
    dialogs << request;
    if (filesToSave.isEmpty())
        return {};
    const QString filter =
        filtersToChoose.isEmpty() ? request.filter.section(u";;"_qs, 0, 0) : filtersToChoose.takeFirst();
    return {filesToSave.takeFirst(), filter};
}

void FakeClock::waitSeconds(int seconds)
{
    waits << seconds;
    current = current.addSecs(seconds);
    QCoreApplication::processEvents();
}

void FakeConnectionTester::test(const QString& host, quint16 port, std::chrono::milliseconds, Done done)
{
    hosts << host;
    ports << port;
    m_waiting << std::move(done);
}

bool FakeConnectionTester::answer(bool connected)
{
    if (m_waiting.isEmpty())
        return false;
    m_waiting.takeFirst()(connected);
    return true;
}

bool FakePrinter::print(const QTextDocument& document, const PrintSettings& printSettings)
{
    if (!works)
        return false;
    printed << document.toPlainText();
    settings << printSettings;
    return true;
}
