// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/app_fixture.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// The window's questions answered as a user saving an export would: the save dialog gives
// `answer` (empty: cancelled) and keeps the filters it offered, a replacement asked about
// is refused and kept, and each message, always a failure, is kept.
class SavingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        w().userQuestions().chooseFile = [this](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            ++dialogs;
            return answer;
        };
        w().userQuestions().confirmReplace = [this](const QString& path) {
            questions.push_back(path);
            return false;
        };
        w().userQuestions().showMessage = [this](QMessageBox::Icon icon, const QString& text) {
            EXPECT_EQ(icon, QMessageBox::Critical);
            messages.push_back(text);
        };
    }

    QTemporaryDir dir;
    QString answer;
    QStringList filters;
    int dialogs = 0;
    std::vector<QString> questions, messages;
};
