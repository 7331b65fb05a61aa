// The shaping and yarn windows under the offscreen platform: opened from the
// tool bar and by F2 and F3, typed into through real line edits, their
// pages, their enabled states, their read-only plans, Enter and Space on a
// focused button, and closing by Escape with everything kept.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "calc_window.h"
#include "form_style.h"
#include "form_windows.h"
#include "message_boxes.h"
#include "number/floating_point.h"
#include "shell_handoff.h"
#include "widget_test_support.h"

using namespace vorelle;

// Each slot gets a fresh CalcWindow; within one slot the shaping and yarn dialogs are reused
// between openings, as the reopening checks show by finding earlier texts still in place.
class DialogsWindowTest : public QObject {
  Q_OBJECT

 private:
  // Every slot that opens a dialog through the presenter ends by checking that shown is empty,
  // meaning no message box appeared.
  RecordingPresenter boxes_;
  RecordingHandOff hand_off_;
  std::unique_ptr<CalcWindow> window_;

  // Opens the window with `open`, runs `inside` while it is shown, then
  // closes it with Escape on the focused widget.
  void WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& inside) {
    WhileOpen([this]() -> QDialog* { return window_->Shaping(); }, open, inside);
  }
  void WhileYarnOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& inside) {
    WhileOpen([this]() -> QDialog* { return window_->Yarn(); }, open, inside);
  }
  // ran is checked as soon as open() returns, so the timer must fire while open() is still
  // running, which requires open() to spin an event loop while the dialog is shown.
  void WhileOpen(const std::function<QDialog*()>& which, const std::function<void()>& open,
                 const std::function<void(QDialog&)>& inside) {
    // ran stays false if which() returns null or if a check inside the inner lambda returns before
    // inside runs.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = which();
      // A null dialog returns before ran is set, and that failure is then reported by the check on
      // ran.
      if (dialog == nullptr) return;
      // A failing QVERIFY returns from the function it is in; this immediately called lambda
      // confines that return, so the reject below still runs and open() can return.
      [&] {
        QVERIFY(dialog->isVisible() && dialog->isModal());
        QApplication::setActiveWindow(dialog);  // the offscreen platform activates nothing itself
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        inside(*dialog);
        ran = true;
        // Escape on the focused widget is the close under test; the caller then checks that the
        // dialog is hidden.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      }();
      if (dialog->isVisible()) dialog->reject();  // a failed check must not leave it open
    });
    open();
    QVERIFY(ran);
    // which() is called again after open() and must no longer return null.
    QVERIFY(!which()->isVisible());
  }
  // The default type is QWidget, for checks that need only focus, the enabled state or an
  // accessible name.
  template <class T = QWidget>
  static T* In(QDialog& dialog, const char* name) {
    return Child<T>(dialog, name);
  }

 private slots:
  // These run once, before the first init.
  void initTestCase() {
    SetUpFloatingPoint();
    SetUpLook();
  }

  void init() {
    QLocale::setDefault(QLocale::c());
    window_ = std::make_unique<CalcWindow>(boxes_, hand_off_);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // The shaping button must follow ToolButton2 on the same parent and take no focus, so clicking
  // it never pulls the keyboard focus out of the form.
  void tool_button_sits_right_of_about_with_its_hint() {
    auto* about = Child<QToolButton>(*window_, "ToolButton2");
    auto* shaping = Child<QToolButton>(*window_, "ShapingButton");
    QCOMPARE(shaping->text(), QStringLiteral("Прибавки и убавки"));
    QCOMPARE(shaping->toolTip(), QStringLiteral("Прибавки и убавки (F2)"));
    QVERIFY(shaping->geometry().left() > about->geometry().right());
    QCOMPARE(shaping->parentWidget(), about->parentWidget());
    QCOMPARE(shaping->focusPolicy(), Qt::NoFocus);
  }

  void yarn_button_sits_right_of_shaping_with_its_hint() {
    auto* shaping = Child<QToolButton>(*window_, "ShapingButton");
    auto* yarn = Child<QToolButton>(*window_, "YarnButton");
    QCOMPARE(yarn->text(), QStringLiteral("Расход пряжи"));
    QCOMPARE(yarn->toolTip(), QStringLiteral("Расход пряжи (F3)"));
    QVERIFY(yarn->geometry().left() > shaping->geometry().right());
    // The yarn button must end inside its parent's width rather than be cut off.
    QVERIFY(yarn->geometry().right() < yarn->parentWidget()->width());
    QCOMPARE(yarn->focusPolicy(), Qt::NoFocus);
  }

  void the_pullover_typed_by_keyboard_in_the_yarn_window() {
    WhileYarnOpen(
        [&] { QTest::keyClick(Child(*window_, "Edit1"), Qt::Key_F3); },
        [&](QDialog& d) {
          QCOMPARE(d.windowTitle(), QStringLiteral("Расход пряжи"));
          // Opening by F3 puts the focus on the first piece-count field.
          QCOMPARE(QApplication::focusWidget(), In(d, "PieceCount1"));
          QCOMPARE(In(d, "PieceBottom2")->accessibleName(), QStringLiteral("Деталь 2, ширина внизу, см"));
          // F2 and F3 do nothing here.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
          // Shaping() may still be null because that dialog was never opened; either way F2 must
          // not have shown it.
          QVERIFY(window_->Shaping() == nullptr || !window_->Shaping()->isVisible());
          In(d, "SwatchWidth")->setFocus(Qt::MouseFocusReason);
          // Each value is typed into the focused field and confirmed with Return, which moves the
          // focus on; the third value, 4,5, goes into SwatchWeight, as the reopening check shows,
          // and the empty entry only presses Return. After all 13 entries the focus is on
          // PieceCount3.
          for (const char* value : {"10", "10", "4,5", "100", "250", "2", "50", "", "62", "2", "24", "38", "47"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(value));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          }
          QCOMPARE(QApplication::focusWidget(), In(d, "PieceCount3"));
          // Tab onto the button, then Enter presses it.
          In(d, "Reserve")->setFocus(Qt::MouseFocusReason);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          QCOMPARE(QApplication::focusWidget(), In(d, "AmountCalc"));
          // The head is empty until the button is pressed, so the text checked next comes from
          // this press.
          QVERIFY(In<QLabel>(d, "AmountHead")->text().isEmpty());
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          QCOMPARE(In<QLabel>(d, "AmountHead")->text(),
                   QStringLiteral("Нужно 5 мотков: 452 г, 1128 м с запасом 10 %."));
          auto* plan = In<QPlainTextEdit>(d, "AmountPlan");
          QVERIFY(plan->isReadOnly());
          // section with start 3 and no end returns everything from the fourth line on, so the
          // plan's text from there must be only this total line.
          QCOMPARE(plan->toPlainText().section(u'\n', 3), QStringLiteral("Всего: 9114 см², 410.1 г без запаса."));
          // A page's tab: its first field, the swatch disabled for substituting.
          In<QTabWidget>(d, "Pages")->setCurrentIndex(1);
          QCOMPARE(QApplication::focusWidget(), In(d, "OldBalls"));
          QVERIFY(!In(d, "SwatchWidth")->isEnabled());
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
          In(d, "OldGrams")->setFocus(Qt::MouseFocusReason);
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
          In(d, "OldMetres")->setFocus(Qt::MouseFocusReason);
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("125"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          QCOMPARE(QApplication::focusWidget(), In(d, "SubstituteCalc"));
          // Space presses the focused button; the expected 500 g and 1250 m equal 10 × 50 and 10 ×
          // 125 from the old yarn fields.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
          QCOMPARE(In<QLabel>(d, "SubstituteHead")->text(), QStringLiteral("Нужно 5 мотков: 500 г, 1250 м."));
        });
    // Shown again from the tool bar: the page and the texts are kept.
    WhileYarnOpen([&] { QTest::mouseClick(Child(*window_, "YarnButton"), Qt::LeftButton); },
                  [&](QDialog& d) {
                    // On reopening, the focus returns to the page last shown rather than to the
                    // first page.
                    QCOMPARE(QApplication::focusWidget(), In(d, "OldBalls"));
                    QCOMPARE(In<QLineEdit>(d, "SwatchWeight")->text(), QStringLiteral("4,5"));
                  });
    QVERIFY(boxes_.shown.isEmpty());
  }

  // A long note is whole: in a scrollable text that Tab reaches, at any
  // scale factor (the test also runs at QT_SCALE_FACTOR=2).
  void a_long_slope_note_can_be_read_whole() {
    // F2 on the main window opens the shaping dialog.
    WhileOpen([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
              [&](QDialog& d) {
                In<QTabWidget>(d, "Pages")->setCurrentIndex(1);
                // The three values fill page 1's fields in Tab order, beginning with the one
                // focused when the page opened.
                for (const char* value : {"120", "60", "60"}) {
                  QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(value));
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
                auto* note = In<QPlainTextEdit>(d, "SlopeNote");
                // The model's full text is the reference, so the check catches a note shown cut
                // short.
                const QString whole = QString::fromStdString(window_->Shaping()->model().SlopeNote.Text());
                QVERIFY(whole.endsWith(QStringLiteral("57, 59.")));
                QCOMPARE(note->toPlainText(), whole);
                QVERIFY(note->isReadOnly());
                // Its end can be brought into view, as a reader scrolling down does.
                note->moveCursor(QTextCursor::End);
                note->ensureCursorVisible();
                // After ensureCursorVisible, the end cursor must lie inside the viewport, at
                // whatever scale factor the run uses.
                QVERIFY(note->cursorRect().bottom() <= note->viewport()->height());
                QVERIFY(note->cursorRect().top() >= 0);
                // Tab from SlopePlan must land on the note, which makes the note part of the
                // keyboard tab chain.
                In(d, "SlopePlan")->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), note);
                // A screenshot is saved to the temp folder, named with the scale factor, so the
                // two runs can be compared by eye; only the save itself is checked.
                const QString shot = QDir::temp().filePath(
                    QStringLiteral("vorelle-slope-note-x%1.png").arg(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
                QVERIFY(d.grab().save(shot));
              });
  }

  // One Tab order through every control, the tab bar and Закрыть included;
  // the arrows on the tab bar switch pages and stay there.
  void tab_walks_the_whole_shaping_window() {
    WhileOpen([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
              [&](QDialog& d) {
                QWidget* bar = In<QTabWidget>(d, "Pages")->tabBar();
                // The list ends with RowFrom again, so it checks that Tab wraps from the tab bar
                // back to the first field.
                const QList<QWidget*> cycle = {In(d, "RowFrom"),   In(d, "RowTo"),      In(d, "RowCalc"),
                                               In(d, "RowPlan"),   In(d, "RowNote"),    In(d, "ShapingClose"),
                                               In(d, "ShapeFlat"), In(d, "ShapeEdges"), bar,
                                               In(d, "RowFrom")};
                QCOMPARE(QApplication::focusWidget(), cycle.first());
                for (qsizetype i = 1; i < cycle.size(); ++i) {
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                  QCOMPARE(QApplication::focusWidget(), cycle[i]);
                }
                // Backtab from RowFrom returns to the tab bar, the reverse of the wrap.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                QCOMPARE(QApplication::focusWidget(), bar);
                // The Right arrow on the tab bar switches to page 1 while the focus stays on the
                // bar.
                QTest::keyClick(bar, Qt::Key_Right);
                QCOMPARE(QApplication::focusWidget(), bar);
                QCOMPARE(In<QTabWidget>(d, "Pages")->currentIndex(), 1);
                // Tab from the bar enters the page now shown, at its first field SlopeFrom.
                QTest::keyClick(bar, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), In(d, "SlopeFrom"));
                // Ctrl+Tab switches to the next page, page 2, and puts the focus on its first
                // field SwitchFrom.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(QApplication::focusWidget(), In(d, "SwitchFrom"));
              });
  }

  void a_row_typed_by_keyboard_is_computed_and_kept() {
    WhileOpen(
        [&] { QTest::mouseClick(Child(*window_, "ShapingButton"), Qt::LeftButton); },
        [&](QDialog& d) {
          QCOMPARE(QApplication::focusWidget(), In(d, "RowFrom"));
          // The trailing x must not stay in the field: after Return the field reads 48. The head's
          // 8 stitches are 56 − 48.
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("48x"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          QCOMPARE(QApplication::focusWidget(), In(d, "RowTo"));
          QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("56"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          QCOMPARE(In<QLineEdit>(d, "RowFrom")->text(), QStringLiteral("48"));
          QCOMPARE(In<QLabel>(d, "RowHead")->text(),
                   QStringLiteral("Прибавить 8 петель равномерно: было 48 п., станет 56 п."));
          auto* plan = In<QPlainTextEdit>(d, "RowPlan");
          QVERIFY(plan->isReadOnly());
          // On screen a number keeps its unit; a copy has ordinary blanks.
          QVERIFY(plan->document()->toRawText().startsWith(QStringLiteral("кром., 3\u00a0п., прибавить 1\u00a0п.")));
          plan->setFocus(Qt::TabFocusReason);
          QTest::keyClick(plan, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(plan, Qt::Key_C, Qt::ControlModifier);
          QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("кром., 3 п., прибавить 1 п.")));
          QVERIFY(plan->toPlainText().startsWith(QStringLiteral("кром., 3 п., прибавить 1 п.")));
        });
    // Shown again by F2: the texts are kept, the focus on the first field.
    WhileOpen([&] { QTest::keyClick(Child(*window_, "Edit1"), Qt::Key_F2); },
              [&](QDialog& d) {
                QCOMPARE(QApplication::focusWidget(), In(d, "RowFrom"));
                QCOMPARE(In<QLineEdit>(d, "RowTo")->text(), QStringLiteral("56"));
                QVERIFY(!In<QLabel>(d, "RowHead")->text().isEmpty());
              });
    QVERIFY(boxes_.shown.isEmpty());
  }

  void pages_and_enabled_states_follow_the_form() {
    WhileOpen([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
              [&](QDialog& d) {
                auto* pages = In<QTabWidget>(d, "Pages");
                // Page 2 opens with the focus on SwitchFrom, and the model reports that field as
                // visible.
                pages->setCurrentIndex(2);
                QCOMPARE(QApplication::focusWidget(), In(d, "SwitchFrom"));
                QVERIFY(window_->Shaping()->model().SwitchFrom.Visible());
                // Choosing ShapeRound disables the edge and right-side controls; choosing
                // ShapeFlat enables the edge controls again. The clicks land at (6, 10) instead of
                // the widget's centre.
                QTest::mouseClick(In(d, "ShapeRound"), Qt::LeftButton, {}, QPoint(6, 10));
                QVERIFY(window_->Shaping()->model().ShapeRound.Checked());
                QVERIFY(!In(d, "ShapeEdges")->isEnabled());
                QVERIFY(!In(d, "SlopeRightSide")->isEnabled());
                QTest::mouseClick(In(d, "ShapeFlat"), Qt::LeftButton, {}, QPoint(6, 10));
                QVERIFY(In(d, "ShapeEdges")->isEnabled());
                // A field that cannot be read: its message, and the focus on it.
                In<QLineEdit>(d, "SwitchFrom")->setFocus(Qt::MouseFocusReason);
                // Only SwitchFrom is typed into, so pressing SwitchCalc reports that gauge A
                // cannot be read and moves the focus to SwitchGaugeA.
                QTest::keyClicks(In(d, "SwitchFrom"), QStringLiteral("100"));
                QTest::mouseClick(In(d, "SwitchCalc"), Qt::LeftButton);
                QCOMPARE(In<QLabel>(d, "SwitchHead")->text(),
                         QStringLiteral("Плотность узора А, петель в 10 см: нужно число от 0.01 до 999.99."));
                QCOMPARE(QApplication::focusWidget(), In(d, "SwitchGaugeA"));
                // A screen reader hears the message with the field, and the head by its name.
                QCOMPARE(In(d, "SwitchGaugeA")->accessibleDescription(), In<QLabel>(d, "SwitchHead")->text());
                QAccessibleInterface* head = QAccessible::queryAccessibleInterface(In(d, "SwitchHead"));
                // The head's accessible name is the prefix Итог: followed by its visible text.
                QCOMPARE(head->text(QAccessible::Name), QStringLiteral("Итог: ") + In<QLabel>(d, "SwitchHead")->text());
                // Once it can be read, the message is gone from the field.
                QTest::keyClicks(In(d, "SwitchGaugeA"), QStringLiteral("22"));
                QTest::mouseClick(In(d, "SwitchCalc"), Qt::LeftButton);
                // Once the field reads as 22, pressing SwitchCalc again clears its accessible
                // description.
                QCOMPARE(In(d, "SwitchGaugeA")->accessibleDescription(), QString());
              });
  }
};

// QTEST_MAIN creates the application and runs every slot of this class.
QTEST_MAIN(DialogsWindowTest)
#include "dialogs_window_test.moc"
