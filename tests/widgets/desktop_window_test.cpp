// The program's desktop behaviour under the offscreen platform, with the
// program's own application object: mouse buttons other than the primary
// do nothing on buttons, the boxes belong to the main window, carry the
// icon and wrap a long text within the screen, and the fields' context
// menu is Russian with no hints for keys that do nothing in a field.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "calc_window.h"
#include "form_binding.h"
#include "form_style.h"
#include "guarded_application.h"
#include "message_boxes.h"
#include "number/floating_point.h"
#include "shell_handoff.h"
#include "standard_texts.h"
#include "widget_test_support.h"

using namespace vorelle;

namespace {

// The real boxes, each looked at and closed as soon as it shows.
class InspectedBoxes : public MessageBoxPresenter {
 public:
  // Both overrides schedule Inspect before calling the base presenter, so the zero-delay timer can
  // only fire on a later event-loop pass, by which time the box is expected to be the active modal
  // widget.
  void Information(const QString& text) override { Inspect(), MessageBoxPresenter::Information(text); }
  void Error(const QString& text) override { Inspect(), MessageBoxPresenter::Error(text); }
  // Every inspected box is appended to seen; the other fields keep only the last box's values and
  // are overwritten at each inspection.
  QList<QMessageBox*> seen;
  QWidget* parent = nullptr;
  QRect geometry;
  bool has_icon = false;
  QString label_text, accessible_text, ok_text;

 private:
  // Everything is copied out of the box before OK is clicked, because once OK closes it the box's
  // children can no longer be relied on; the label is found by Qt's own object name
  // qt_msgbox_label.
  void Inspect() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // When no message box is modal at that moment, nothing is recorded, so a test that expected
      // one sees a count of zero.
      if (box == nullptr) return;
      seen << box;
      parent = box->parentWidget();
      geometry = box->frameGeometry();
      has_icon = !box->windowIcon().isNull();
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label_text = label->text();
      ok_text = box->button(QMessageBox::Ok)->text();
      accessible_text = label->accessibleName();
      box->button(QMessageBox::Ok)->click();
    });
  }
};

}  // namespace

// Each slot gets a fresh CalcWindow from init, but boxes_ and hand_off_ live for the whole run,
// which is why init clears seen.
class DesktopTest : public QObject {
  Q_OBJECT

 private:
  InspectedBoxes boxes_;
  RecordingHandOff hand_off_;
  std::unique_ptr<CalcWindow> window_;

 private slots:
  void init() {
    // The C locale keeps number parsing and formatting the same on every machine.
    QLocale::setDefault(QLocale::c());
    boxes_.seen.clear();
    window_ = std::make_unique<CalcWindow>(boxes_, hand_off_);
    // The window is made the boxes' owner before any box can open; the long-text test checks that
    // a box's parent is exactly this window.
    boxes_.SetOwner(window_.get());
    window_->show();
    // The offscreen platform activates no window by itself, so activation is requested here and
    // then awaited.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void only_the_primary_button_presses_buttons() {
    auto* calculate = Child<QPushButton>(*window_, "Button1");
    auto* mode2 = Child<QRadioButton>(*window_, "RadioButton2");
    // Right and middle clicks on the calculate button and on RadioButton2 must open no box, leave
    // the focus on RadioButton1 and leave RadioButton2 unchecked; a final left click opening
    // exactly one box shows the button itself works.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      QTest::mouseClick(calculate, button);
      QTest::mouseClick(mode2, button, {}, QPoint(6, 7));
    }
    QVERIFY(boxes_.seen.isEmpty());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton1"));
    QVERIFY(!mode2->isChecked());
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(boxes_.seen.size(), 1);
  }

  void boxes_belong_to_the_main_window_and_wrap_a_long_text() {
    // A single 5000-character run has no spaces, so only the inserted break marks let the label
    // wrap within the screen.
    const QString digits(5000, u'7');
    auto* field = Child<QLineEdit>(*window_, "Edit1");
    field->setText(digits);
    // setText does not emit textEdited, so the signal is emitted by hand for the form to take the
    // typed value.
    emit field->textEdited(digits);
    Child<QLineEdit>(*window_, "Edit2")->setText(QStringLiteral("10"));
    emit Child<QLineEdit>(*window_, "Edit2")->textEdited(QStringLiteral("10"));
    QTest::mouseClick(Child(*window_, "Button1"), Qt::LeftButton);
    QCOMPARE(boxes_.seen.size(), 1);
    QCOMPARE(boxes_.parent, window_.get());
    QCOMPARE(boxes_.ok_text, QStringLiteral("OK"));  // the boxes keep their own button text
    QVERIFY(boxes_.has_icon);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On failure the message prints the box's actual width.
    QVERIFY2(boxes_.geometry.width() <= screen.width(), qPrintable(QString::number(boxes_.geometry.width())));
    // What it says is the message itself; only break marks were added.
    const QString message = QStringLiteral("'") + digits + QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(boxes_.accessible_text, message);
    // The label carries zero-width spaces (U+200B) as break marks while the accessible name has
    // none; with them removed, both must equal the plain message.
    QCOMPARE(QString(boxes_.label_text).remove(QChar(0x200B)), message);
  }

  void wrappable_text_breaks_only_long_runs() {
    QCOMPARE(WrappableText(QStringLiteral("short words stay"), 5), QStringLiteral("short words stay"));
    // With a limit of 4, the 10-letter run becomes abcd, efgh, ij joined by U+200B; no word in the
    // first text is longer than 5, so that text is returned unchanged.
    QCOMPARE(WrappableText(QStringLiteral("abcdefghij"), 4), QStringLiteral("abcd\u200Befgh\u200Bij"));
  }

  void field_menu_is_russian_without_dead_hints() {
    auto* field = Child<QLineEdit>(*window_, "Edit1");
    field->setText(QStringLiteral("12"));
    // The caller owns the menu that FieldContextMenu returns, so it is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(FieldContextMenu(*field));
    QStringList texts;
    // Ampersands are mnemonic markers and are removed before comparing texts.
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << QString(action->text()).remove(u'&');
    QVERIFY2(texts.contains(QStringLiteral("Вставить")), qPrintable(texts.join(u'|')));
    for (const QString& text : texts)
      if (!text.contains(QStringLiteral("Удалить"))) QVERIFY2(!text.contains(u'\t'), qPrintable(text));
  }
};

// The application object is built here instead of by QTEST_MAIN, so the floating-point setup,
// GuardedApplication, the look and the Russian standard texts are all in place before any test
// slot runs.
int main(int argc, char** argv) {
  SetUpFloatingPoint();
  // last_net is declared before app, so it is destroyed after the application that was given it.
  InspectedBoxes last_net;
  GuardedApplication app(argc, argv, last_net);
  SetUpLook();
  UseRussianStandardTexts(app);
  DesktopTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "desktop_window_test.moc"
