// The real main window under the offscreen platform: the loaded form
// against its layout table, typing through real line edits, focus and
// clicks as Qt delivers them, the boxes, and the placement rule.
#include "calc_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "about_window.h"
#include "form_style.h"
#include "message_boxes.h"
#include "number/floating_point.h"
#include "placement.h"
#include "session/session.h"
#include "shell_handoff.h"
#include "ui_calc.h"
#include "ui_shaping.h"
#include "ui_yarn.h"
#include "widget_test_support.h"

using namespace vorelle;

// Each test builds a new CalcWindow over the recording presenter and hand-off, shows it, and waits
// until it is active before any key or focus event is sent.
class CalcWindowTest : public QObject {
  Q_OBJECT

 private:
  // Records each box as one string, "information: …" or "error: …", in `shown`; init clears it.
  RecordingPresenter boxes_;
  RecordingHandOff hand_off_;
  std::unique_ptr<CalcWindow> window_;

  template <class T = QWidget>
  T* W(const char* name) {
    return Child<T>(*window_, name);
  }
  // E(n) is the line edit named "Edit" followed by n.
  QLineEdit* E(int n) { return W<QLineEdit>(qPrintable(QStringLiteral("Edit%1").arg(n))); }
  QString Caption(const char* name) { return W<QLabel>(name)->text(); }
  // For each pair: focus the field as a mouse would, select all, then type through real key events
  // so the key filter applies. With empty text nothing is typed and the old text stays selected.
  void Fill(std::initializer_list<std::pair<int, const char*>> fields) {
    for (auto [n, text] : fields) {
      E(n)->setFocus(Qt::MouseFocusReason);
      E(n)->selectAll();
      QTest::keyClicks(E(n), QString::fromUtf8(text));
    }
  }

 private slots:
  void initTestCase() {
    SetUpFloatingPoint();
    SetUpLook();
  }

  void init() {
    boxes_.shown.clear();
    // The C locale makes "." the separator for every test; the locale tests set another and put it
    // back.
    QLocale::setDefault(QLocale::c());
    window_ = std::make_unique<CalcWindow>(boxes_, hand_off_);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // Without an active window, focus changes and key clicks would not reach the widgets as they
    // do on screen.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void layout_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // "1" means shown only in the first mode, "2" only in the second, "both" in either.
    QTest::addColumn<QString>("shown");  // "both", "1" or "2"
    auto row = [](const char* name, const char* parent, QRect g, const char* text, int px, bool bold,
                  const char* shown = "both") {
      QTest::newRow(name) << QString::fromLatin1(parent) << g << QString::fromUtf8(text) << px << bold
                          << QString::fromLatin1(shown);
    };
    row("ToolBar1", "Calc", {0, 0, 503, 22}, "", 13, true);
    row("ToolButton2", "ToolBar1", {8, 0, 109, 22}, "О программе", 13, true);
    row("RadioButton1", "Calc", {8, 30, 281, 17}, "Расчет по связанному образцу", 13, true);
    row("RadioButton2", "Calc", {8, 53, 361, 14}, "Переход с заданного образца на связанный", 13, true);
    row("Button3", "Calc", {387, 34, 97, 33}, "Сброс", 13, true);
    row("GroupBox6", "Calc", {3, 73, 497, 169}, "", 11, false);
    row("GroupBox1", "GroupBox6", {9, 16, 273, 89}, "Размеры связанного образца", 13, true);
    row("Edit1", "GroupBox1", {19, 18, 49, 24}, "", 13, true);
    row("Label1", "GroupBox1", {74, 22, -1, -1}, "Петель в", 16, true);
    row("Edit2", "GroupBox1", {160, 19, 49, 24}, "", 13, true);
    row("Label15", "GroupBox1", {215, 23, -1, -1}, "См.", 16, true);
    row("Edit3", "GroupBox1", {19, 48, 49, 24}, "", 13, true);
    row("Label2", "GroupBox1", {80, 48, -1, -1}, "Рядов  в", 16, true);
    row("Edit4", "GroupBox1", {160, 49, 49, 24}, "", 13, true);
    row("Label16", "GroupBox1", {215, 49, -1, -1}, "См.", 16, true);
    row("GroupBox2", "GroupBox6", {288, 16, 201, 89}, "Плотность образца", 13, true);
    row("Label3", "GroupBox2", {8, 29, -1, -1}, "     Петли", 16, true);
    row("Label4", "GroupBox2", {127, 29, -1, -1}, "в 10 См.", 16, true);
    row("Label5", "GroupBox2", {8, 53, -1, -1}, "      Ряды", 16, true);
    row("Label6", "GroupBox2", {129, 53, -1, -1}, "в 10 См.", 16, true);
    row("GroupBox3", "GroupBox6", {8, 104, 481, 57}, "Необходимый размер", 13, true);
    row("Edit5", "GroupBox3", {8, 24, 49, 24}, "", 13, true);
    row("Label17", "GroupBox3", {63, 26, -1, -1}, "См.", 16, true);
    row("Label7", "GroupBox3", {120, 24, -1, -1}, "  Укажите нужный размер!", 16, true);
    row("Button1", "GroupBox3", {384, 16, 89, 33}, "Вычислить", 13, true);
    row("GroupBox7", "Calc", {3, 249, 497, 249}, "", 11, false);
    row("GroupBox5", "GroupBox7", {8, 9, 481, 137}, "Расчет длины по связанному образцу", 13, true);
    row("Edit10", "GroupBox5", {8, 24, 57, 24}, "", 13, true);
    row("Label10", "GroupBox5", {64, 24, -1, -1}, "  Укажите количество петель", 16, true);
    row("Edit11", "GroupBox5", {8, 56, 57, 24}, "", 13, true);
    row("Label11", "GroupBox5", {64, 56, -1, -1}, "  Укажите количество рядов", 16, true);
    // Edit12 and its captions belong to the second mode only; Label13 belongs to the first only.
    row("Edit12", "GroupBox5", {8, 88, 57, 24}, "", 13, true, "2");
    row("Label12", "GroupBox5", {83, 88, -1, -1}, "См.    Размер", 16, true, "2");
    row("Label14", "GroupBox5", {83, 114, -1, -1}, "", 16, true, "2");
    row("Label13", "GroupBox5", {240, 88, -1, -1}, "Единицы измерения - См.", 16, true, "1");
    row("GroupBox4", "GroupBox7", {8, 152, 273, 89}, "Заданные размеры образца", 13, true, "2");
    row("Edit6", "GroupBox4", {19, 24, 49, 24}, "", 13, true, "2");
    row("Label8", "GroupBox4", {74, 22, -1, -1}, "Петель в", 16, true, "2");
    row("Edit7", "GroupBox4", {160, 24, 49, 24}, "", 13, true, "2");
    row("Label21", "GroupBox4", {215, 23, -1, -1}, "См.", 16, true, "2");
    row("Edit8", "GroupBox4", {19, 46, 49, 24}, "", 13, true, "2");
    row("Label9", "GroupBox4", {80, 48, -1, -1}, "Рядов  в", 16, true, "2");
    row("Edit9", "GroupBox4", {160, 49, 49, 24}, "", 13, true, "2");
    row("Label20", "GroupBox4", {215, 49, -1, -1}, "См.", 16, true, "2");
    row("Button2", "GroupBox7", {352, 152, 129, 33}, "Преобразовать", 13, true, "2");
    row("StatusBar1", "Calc", {3, 499, 497, 28}, "", 11, false);
  }

  void layout() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, shown);
    QWidget* w = W(QTest::currentDataTag());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (geometry.width() < 0) {
      QCOMPARE(w->pos(), geometry.topLeft());  // labels fit their text
    } else {
      QCOMPARE(w->geometry(), geometry);
    }
    QString actual;
    if (auto* label = qobject_cast<QLabel*>(w)) actual = label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) actual = group->title();
    // QRadioButton and QToolButton are QAbstractButtons too, so one cast covers every button kind.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) actual = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) actual = edit->text();
    QCOMPARE(actual, text);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    // isVisibleTo depends only on the widget's own and its parents' hidden state, not on whether
    // the window is mapped.
    QCOMPARE(w->isVisibleTo(window_.get()), shown != QLatin1String("2"));
    // Every row is checked in both modes: first in the starting mode, then after switching with
    // RadioButton2.
    QTest::mouseClick(W("RadioButton2"), Qt::LeftButton);
    QCOMPARE(w->isVisibleTo(window_.get()), shown != QLatin1String("1"));
  }

  void window_frame() {
    QCOMPARE(window_->size(), QSize(503, 530));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Ворелле 1.0  ( Vorelle V1.0 )"));
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
  }

  // Each cycle starts and ends at the checked radio button, so Tab goes all the way round. The
  // second mode adds Edit12, Edit6 to Edit9 and Button2.
  void tab_order_data() {
    QTest::addColumn<bool>("mode2");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("mode 1") << false
                            << QStringList{"RadioButton1", "Edit1",  "Edit2",  "Edit3",   "Edit4",       "Edit5",
                                           "Button1",      "Edit10", "Edit11", "Button3", "RadioButton1"};
    QTest::newRow("mode 2") << true
                            << QStringList{"RadioButton2", "Edit1",  "Edit2",   "Edit3",   "Edit4",       "Edit5",
                                           "Button1",      "Edit10", "Edit11",  "Edit12",  "Edit6",       "Edit7",
                                           "Edit8",        "Edit9",  "Button2", "Button3", "RadioButton2"};
  }

  void tab_order() {
    QFETCH(bool, mode2);
    QFETCH(QStringList, cycle);
    // The click also moves the focus to RadioButton2, where the second cycle starts.
    if (mode2) QTest::mouseClick(W("RadioButton2"), Qt::LeftButton);
    // A sample Button1 computes without a box, so that its focus stays.
    TCalc& calc = window_->model();
    // The fields are set through the model and the widgets are synced before any key is sent. With
    // 5 stitches in 5 cm the density is 10.0 per 10 cm, and the Button1 run on tabbing reads a
    // complete sample.
    for (TEdit* field : {&calc.Edit1, &calc.Edit2, &calc.Edit5}) calc.TextChanged(*field, "5");
    window_->Sync();
    QCOMPARE(QApplication::focusWidget()->objectName(), cycle.first());
    for (qsizetype i = 1; i < cycle.size(); ++i) {
      // Tab goes to whatever widget has the focus, as it would from the keyboard.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), cycle[i]);
    }
    QVERIFY(boxes_.shown.isEmpty());
    QCOMPARE(Caption("Label3"), QStringLiteral("10.0 петель "));
  }

  void typing_goes_through_the_key_filter() {
    E(1)->setFocus(Qt::MouseFocusReason);
    // Letters, the minus sign, the space and the second separator are dropped, so "1a2.-3.4 "
    // becomes "12.34".
    QTest::keyClicks(E(1), QStringLiteral("1a2.-3.4 "));
    QCOMPARE(E(1)->text(), QStringLiteral("12.34"));
    E(1)->selectAll();
    QTest::keyClick(E(1), Qt::Key_Period);  // one separator, whatever the selection
    QCOMPARE(E(1)->text(), QStringLiteral("12.34"));
    // Backspace with all selected empties the field.
    QTest::keyClick(E(1), Qt::Key_Backspace);
    QCOMPARE(E(1)->text(), QString());
    QTest::keyClicks(E(1), QStringLiteral("75"));
    // Ctrl+V, Ctrl+A, Ctrl+X and Ctrl+Backspace all leave "75" unchanged, so the clipboard's "999"
    // never arrives. The model's Edit1 holds the same text.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(E(1), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(E(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(E(1), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(E(1), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(E(1)->text(), QStringLiteral("75"));
    QCOMPARE(window_->model().Edit1.Text(), std::string("75"));
    // The model's change handler ran for the typed text.
    QCOMPARE(Caption("Label3"), QStringLiteral("     Петли "));
  }

  // What a form description shows before the core has said anything is the
  // core's own text: a form edited in a designer cannot silently differ.
  void every_caption_of_the_forms_is_the_cores() {
    // A Session needs a host for its boxes; this one drops them.
    struct NoHost : FormHost {
      void ShowInformation(const std::string&) override {}
      void ShowException(const std::string&) override {}
    } host;
    Session session(host);
    // Each core form is paired with a function that builds its designer form into a bare dialog.
    const std::pair<const TForm*, std::function<void(QDialog&)>> forms[] = {
        {&session.calc, [](QDialog& d) { Ui::Calc().setupUi(&d); }},
        {&session.shaping, [](QDialog& d) { Ui::Shaping().setupUi(&d); }},
        {&session.yarn, [](QDialog& d) { Ui::Yarn().setupUi(&d); }},
    };
    for (const auto& [form, build] : forms) {
      QDialog dialog;
      build(dialog);
      for (const TControl* control : form->Controls()) {
        const QString name = QString::fromStdString(control->Name());
        const QString core = QString::fromStdString(control->Text());
        // A page tab has no widget of its own. Its text is the tab text, in the widget named
        // "Pages", of the page the core tab names.
        if (control->Kind() == ControlKind::PageTab) {
          auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("Pages"));
          const auto& tab = static_cast<const TPageTab&>(*control);
          const int index = pages->indexOf(pages->findChild<QWidget*>(QString::fromStdString(tab.Page().Name())));
          QCOMPARE(pages->tabText(index), core);
          continue;
        }
        QWidget* widget = dialog.findChild<QWidget*>(name);
        if (widget == nullptr) continue;  // the window itself, a page's panel
        QString shown;
        // Text is read by widget kind in this order; any other kind of widget is skipped.
        if (auto* label = qobject_cast<QLabel*>(widget))
          shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
          shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
          shown = group->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
          shown = edit->text();
        else if (auto* plan = qobject_cast<QPlainTextEdit*>(widget))
          shown = plan->toPlainText();
        else
          continue;
        // The warning names the control, which the QCOMPARE message alone does not.
        if (shown != core) qWarning("the form's %s differs from the core's", qPrintable(name));
        QCOMPARE(shown, core);
      }
    }
  }

  // An input method's commit is read as a paste is: kept as it came, and
  // refused when the calculation reads it, never silently changed.
  void text_committed_by_an_input_method_is_read_as_a_paste() {
    E(1)->setFocus(Qt::MouseFocusReason);
    // A commit event bypasses the key events the filter sees. "12a" reaches both the widget and
    // the model unchanged.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("12a"));
    QApplication::sendEvent(E(1), &commit);
    QCOMPARE(E(1)->text(), QStringLiteral("12a"));
    QCOMPARE(window_->model().Edit1.Text(), std::string("12a"));
    // With Edit2 filled, one click on Button1 gives exactly one error box quoting the committed
    // text.
    Fill({{2, "10"}});
    QTest::mouseClick(W("Button1"), Qt::LeftButton);
    QCOMPARE(boxes_.shown, QStringList{QStringLiteral("error: '12a' is not a valid floating point value.")});
  }

  // The keypad's decimal key types the separator, whatever it is labelled.
  void the_keypad_decimal_key_types_the_separator() {
    // The LocaleChange event is what makes the window take up the comma separator.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window_.get(), &change);
    E(5)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(E(5), QStringLiteral("12"));
    // The keypad's decimal key types "," even when it reports a period. Later, the keypad comma
    // adds nothing because "12,5" already holds a separator.
    QTest::keyClick(E(5), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(E(5), QStringLiteral("5"));
    QTest::keyClick(E(5), Qt::Key_Comma, Qt::KeypadModifier);
    QCOMPARE(E(5)->text(), QStringLiteral("12,5"));
    QTest::keyClick(E(5), Qt::Key_Period);  // the main keyboard's full stop keeps the filter's rule
    QCOMPARE(E(5)->text(), QStringLiteral("12,5"));
    // init resets the locale too, but later lines in this test would otherwise run under the
    // Russian locale.
    QLocale::setDefault(QLocale::c());
  }

  void comma_separator_from_the_locale() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window_.get(), &change);
    E(2)->setFocus(Qt::MouseFocusReason);
    // "1.2,5," becomes "12,5": the full stop is dropped, the first comma is kept and the second is
    // dropped.
    QTest::keyClicks(E(2), QStringLiteral("1.2,5,"));
    QCOMPARE(E(2)->text(), QStringLiteral("12,5"));
    QLocale::setDefault(QLocale::c());
  }

  void enter_chain_computes_the_worked_example() {
    E(1)->setFocus(Qt::MouseFocusReason);
    // Return in each field moves the focus to the next, so the five values fill Edit1 to Edit5 and
    // the focus ends on Button1.
    for (const char* text : {"22", "10", "30", "10", "50"}) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    // 22 stitches and 30 rows in 10 cm give, for 50 cm, 22 × 5 = 110 stitches and 30 × 5 = 150
    // rows.
    QCOMPARE(Caption("Label3"), QStringLiteral("22.0 петель "));
    QCOMPARE(Caption("Label5"), QStringLiteral("30.0 рядов "));
    QCOMPARE(Caption("Label7"), QStringLiteral("= 110 петель или 150 рядов"));
    QVERIFY(boxes_.shown.isEmpty());
  }

  void tab_onto_button1_runs_the_calculation() {
    // Only the stitch fields and the size are filled, so the result names stitches alone, in the "
    // = 110.0 петель" form.
    Fill({{1, "22"}, {2, "10"}, {5, "50"}});
    QTest::keyClick(E(5), Qt::Key_Tab);
    QCOMPARE(Caption("Label7"), QStringLiteral(" = 110.0 петель"));
  }

  void a_press_and_click_run_twice_but_show_one_box() {
    // Both runs succeed: no box, results shown.
    Fill({{1, "22"}, {2, "10"}, {5, "50"}});
    // A mouse click gives both a press and a click, and each runs the calculation.
    QTest::mouseClick(W("Button1"), Qt::LeftButton);
    QCOMPARE(Caption("Label7"), QStringLiteral(" = 110.0 петель"));
    QVERIFY(boxes_.shown.isEmpty());
    // The press shows a box and moves the focus to a field: no click follows.
    Fill({{2, ""}});
    E(2)->clear();
    window_->model().TextChanged(window_->model().Edit2, "");
    // The focus starts on Edit1. The press then shows the information box and moves the focus to
    // Edit2, so no click follows.
    E(1)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(W("Button1"), Qt::LeftButton);
    QCOMPARE(boxes_.shown, QStringList{QStringLiteral("information: Укажите размеры связанного образца")});
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit2"));
    // An exception box during the press leaves the focus on the button; still one box.
    boxes_.shown.clear();
    // "x" goes in through the model; Sync is called before the click reads the widgets.
    window_->model().TextChanged(window_->model().Edit2, "x");
    window_->Sync();
    E(1)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(W("Button1"), Qt::LeftButton);
    QCOMPARE(boxes_.shown, QStringList{QStringLiteral("error: 'x' is not a valid floating point value.")});
  }

  void focus_coming_back_runs_nothing() {
    // Only a Tab focus reason runs the calculation, and with empty fields that shows one box.
    // Other, active-window and popup reasons run nothing.
    W("Button1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(boxes_.shown.size(), 1);
    W("Button1")->setFocus(Qt::OtherFocusReason);
    E(1)->setFocus(Qt::OtherFocusReason);
    W("Button1")->setFocus(Qt::ActiveWindowFocusReason);
    W("Button1")->setFocus(Qt::PopupFocusReason);
    QCOMPARE(boxes_.shown.size(), 1);
  }

  void modes_and_reset_through_the_widgets() {
    QTest::mouseClick(W("RadioButton2"), Qt::LeftButton);
    QVERIFY(W<QRadioButton>("RadioButton2")->isChecked());
    QCOMPARE(W<QGroupBox>("GroupBox5")->title(),
             QStringLiteral("Пересчет при переходе с заданного образца на связанный"));
    // 100 stitches at the given 20 per 10 cm are 50 cm, and 50 cm at 22 per 10 cm is 110 stitches.
    // Return in Edit10 moves the focus straight to Button2.
    Fill({{1, "22"}, {2, "10"}, {6, "20"}, {7, "10"}, {10, "100"}});
    QTest::keyClick(E(10), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button2"));
    QTest::keyClick(W("Button2"), Qt::Key_Return);
    QCOMPARE(Caption("Label10"), QStringLiteral("- вяжите 110 петель, получится 50.0 См."));
    // Reset empties the fields and puts the captions back to their prompts. Returning to the first
    // mode hides GroupBox4 again.
    QTest::mouseClick(W("Button3"), Qt::LeftButton);
    QCOMPARE(E(1)->text(), QString());
    QCOMPARE(Caption("Label10"), QStringLiteral("  Укажите количество петель "));
    QTest::mouseClick(W("RadioButton1"), Qt::LeftButton);
    QVERIFY(W("GroupBox4")->isHidden());
  }

  // A field the keyboard or a box sends the focus to has its text selected,
  // so a second sample typed with the same keys replaces the first.
  void typing_again_after_enter_or_a_box_replaces_the_text() {
    // Entering Edit1 with a Tab reason selects its text, so each value typed replaces the one
    // before.
    auto type_sample = [&](std::initializer_list<const char*> values) {
      E(1)->setFocus(Qt::TabFocusReason);
      for (const char* value : values) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(value));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
    };
    type_sample({"22", "10", "30", "10", "50"});
    QCOMPARE(Caption("Label7"), QStringLiteral("= 110 петель или 150 рядов"));
    type_sample({"24", "10", "32", "10", "60"});
    for (auto [n, text] : {std::pair{1, "24"}, {2, "10"}, {3, "32"}, {4, "10"}, {5, "60"}})
      QCOMPARE(E(n)->text(), QString::fromLatin1(text));
    // 24 × 6 = 144 stitches and 32 × 6 = 192 rows for 60 cm.
    QCOMPARE(Caption("Label7"), QStringLiteral("= 144 петель или 192 рядов"));
    QVERIFY(boxes_.shown.isEmpty());

    // After a box, the field it names: "0.0" is replaced by what is typed.
    E(2)->setFocus(Qt::MouseFocusReason);
    E(2)->selectAll();
    QTest::keyClicks(E(2), QStringLiteral("0.0"));
    // Return goes to Edit5 while the focus is on Edit2. The box for a zero width then sends the
    // focus to Edit2 with "0.0" selected.
    QTest::keyClick(E(5), Qt::Key_Return);
    QCOMPARE(boxes_.shown.size(), 1);
    QCOMPARE(QApplication::focusWidget(), E(2));
    QCOMPARE(E(2)->selectedText(), QStringLiteral("0.0"));
    QTest::keyClicks(E(2), QStringLiteral("10"));
    QCOMPARE(E(2)->text(), QStringLiteral("10"));
  }

  void tool_button_opens_the_about_window_over_the_main_window() {
    // The About window does not exist until ToolButton2 is first clicked.
    QVERIFY(window_->About() == nullptr);
    bool shown = false;
    // The timer fires inside the modal loop that the click starts. It records whether the window
    // is shown and modal, then presses its OK.
    QTimer::singleShot(0, [&] {
      shown = window_->About()->isVisible() && window_->About()->isModal();
      window_->About()->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    QTest::mouseClick(W("ToolButton2"), Qt::LeftButton);
    QVERIFY(shown);
    QVERIFY(!window_->About()->isVisible());
    // The main window is enabled again once the About window closes.
    QVERIFY(window_->isEnabled());
  }

  void arrow_keys_switch_the_mode() {
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton1"));
    // Down moves both the focus and the check to RadioButton2, and the model follows. Up moves
    // them back.
    QTest::keyClick(W("RadioButton1"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton2"));
    QVERIFY(W<QRadioButton>("RadioButton2")->isChecked());
    QVERIFY(window_->model().RadioButton2.Checked());
    QVERIFY(!W("GroupBox4")->isHidden());
    QTest::keyClick(W("RadioButton2"), Qt::Key_Up);
    QVERIFY(W<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(W("GroupBox4")->isHidden());
  }

  void status_bar_shows_the_maker_line() {
    auto labels = W("StatusBar1")->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QVERIFY(!labels.first()->text().isEmpty());
    QCOMPARE(labels.first()->alignment(), Qt::AlignCenter);
  }

  void placement_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // Each size is halved toward zero before subtracting, and the result is clamped at 0. For
    // 1024×768: 512 − 254 = 258 and 384 − 279 = 105. The large screen gives 960 − 254 = 706 and
    // 540 − 279 = 261. On the small screen, 200 − 254 and 150 − 279 are both negative and clamp to
    // 0.
    QTest::newRow("odd sizes halve toward zero") << QSize(1024, 768) << QSize(509, 559) << QPoint(258, 105);
    QTest::newRow("screen smaller than the window") << QSize(400, 300) << QSize(509, 559) << QPoint(0, 0);
    QTest::newRow("exactly the screen") << QSize(509, 559) << QSize(509, 559) << QPoint(0, 0);
    QTest::newRow("large screen") << QSize(1920, 1080) << QSize(509, 559) << QPoint(706, 261);
  }

  void placement() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(CentreOnScreen(screen, window), expected);
  }

  void real_boxes_are_modal_with_caption_icon_and_text() {
    MessageBoxPresenter real;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Each box blocks in its own loop, so a zero timer is set before each call. It reads the top
    // modal message box and presses its OK.
    auto close_box = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, close_box);
    real.Information(QStringLiteral("Укажите размеры связанного образца"));
    QCOMPARE(caption, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Укажите размеры связанного образца"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QTimer::singleShot(0, close_box);
    real.Error(QStringLiteral("Floating point overflow."));
    // An error box's caption starts with the program's name and carries the critical icon.
    QVERIFY(caption.startsWith(QStringLiteral("Vorelle V1.0")));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, QStringLiteral("Floating point overflow."));
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CalcWindowTest)
#include "calc_window_test.moc"
