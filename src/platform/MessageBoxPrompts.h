// Prompts shown as the desktop's message boxes and file dialogs.
#pragma once

#include "platform/Prompts.h"

class MessageBoxPrompts final : public Prompts {
public:
    PromptAnswer ask(const Prompt& prompt) override;
    QString chooseFileToOpen(const FileDialogRequest& request) override;
    SaveChoice chooseFileToSave(const FileDialogRequest& request) override;
    QString documentsFolder() const override;
};
