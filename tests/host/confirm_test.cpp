// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/qthost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace noorvale;

// The question before quitting: over the program's window, centred on it, modal, with the
// buttons it was given.
TEST(QtHostConfirm, TheQuestionIsAModalBoxCentredOnTheWindowWithItsOwnButtons)
{
    QTemporaryDir data;
    QtHost host(data.path());
    QWindow window;
    window.setGeometry(300, 200, 1024, 700);
    window.show();
    host.setDialogParent(&window);

    // Empty until the callback runs, which keeps "not answered yet" apart from "answered no".
    std::optional<bool> answer;
    host.confirm(QString::fromUtf8("هل تريد إغلاق Noorvale؟"), QString::fromUtf8("موافق"), QString::fromUtf8("إلغاء"),
                 [&](bool ok) { answer = ok; });
    QMessageBox *box = nullptr;
    // The assignment inside the condition leaves box pointing at the visible message box when the
    // wait succeeds; the lines below rely on it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if ((box = qobject_cast<QMessageBox *>(w)) && box->isVisible())
                return true;
        return false;
    }));
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QString::fromUtf8("موافق"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8("إلغاء"));
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(box->windowModality(), Qt::NonModal);
    // Must hold before the next line, which goes through the handle.
    ASSERT_NE(box->windowHandle(), nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), &window);
    const QPoint centre = box->frameGeometry().center();
    // The distance is the horizontal and vertical offsets added up: 20 pixels off in each
    // direction makes 40 and still passes, 30 and 15 makes 45 and fails.
    EXPECT_LE((centre - window.geometry().center()).manhattanLength(), 40) << "centred on the window";

    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
}
