// The About window under the offscreen platform: its form against the
// layout table, the memo text, centring on the main window and the links.
#include "about_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "about_text.h"
#include "build_settings.h"
#include "form_style.h"
#include "number/floating_point.h"
#include "placement.h"
#include "shell_handoff.h"
#include "widget_test_support.h"

using namespace vorelle;

// Each test gets a new TAbout built in init over the shared recording hand-off, and cleanup
// destroys it.
class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  // Collects in `calls` what the window hands over for each link; it is cleared before every test.
  RecordingHandOff hand_off_;
  std::unique_ptr<TAbout> about_;

  // Finds a child of the About window by object name, cast to T.
  template <class T = QWidget>
  T* W(const char* name) {
    return Child<T>(*about_, name);
  }
  // Shows the window modally and closes it from inside its loop.
  void ShowAndClose(const QWidget& owner, const std::function<void()>& inside) {
    // ShowCentredOn runs a modal loop and does not return until the window closes. The zero timer
    // fires inside that loop, runs `inside`, then presses OK unless `inside` already closed the
    // window.
    QTimer::singleShot(0, [&, inside] {
      inside();
      if (about_->isVisible()) W<QPushButton>("Button1")->click();
    });
    about_->ShowCentredOn(owner);
  }

 private slots:
  void initTestCase() {
    // Both set-up calls run once, before the first test slot.
    SetUpFloatingPoint();
    SetUpLook();
  }
  void init() {
    hand_off_.calls.clear();
    about_ = std::make_unique<TAbout>(hand_off_);
  }
  void cleanup() { about_.reset(); }

  // A width of -1 in a row means only the position is compared. The row name is also the object
  // name looked up.
  void layout_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, QRect g, int px, bool italic, bool underline, const QString& text) {
      QTest::newRow(name) << g << px << italic << underline << text;
    };
    const QString email = QString::fromUtf8(settings::kEmail);
    // The label text ends in two spaces; links_hand_over_their_exact_texts expects the same text,
    // spaces included, in the hand-off.
    row("Label1", {244, 518, -1, -1}, 19, true, true, QString::fromUtf8(settings::kWebAddress) + "  ");
    row("Image1", {2, 414, 105, 97}, 11, false, false, QString());
    row("Label2", {224, 489, -1, -1}, 19, false, true, "E-mail:  " + email + "  ");
    row("Label3", {120, 0, -1, -1}, 19, false, false, QStringLiteral("Ворелле 1.0  (Vorelle 1.0) "));
    row("Label4", {148, 450, -1, -1}, 19, false, false, "  " + QString::fromUtf8(settings::kPayment1) + "  ");
    row("Label5", {168, 414, -1, -1}, 19, false, false, "  " + QString::fromUtf8(settings::kPayment2) + "  ");
    row("Button1", {2, 518, 105, 37}, 19, false, false, QStringLiteral("OK"));
    // Memo1's text is not compared here because layout only reads text from labels and push
    // buttons; the memo test checks it.
    row("Memo1", {2, 29, 657, 379}, 13, false, false, QString());
  }

  void layout() {
    QFETCH(QRect, geometry);
    QFETCH(int, pixels);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, text);
    QWidget* w = W(QTest::currentDataTag());
    // Labels fit their text, so only their top-left corner is fixed.
    if (geometry.width() < 0)
      QCOMPARE(w->pos(), geometry.topLeft());
    else
      QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().italic(), italic);
    QCOMPARE(w->font().underline(), underline);
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
  }

  void window_frame() {
    QCOMPARE(about_->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about_->size(), QSize(665, 560));
    QVERIFY(!(about_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(about_->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(W<QPlainTextEdit>("Memo1")->isReadOnly());
    QCOMPARE(W("Label1")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(W("Label2")->cursor().shape(), Qt::PointingHandCursor);
  }

  void memo_holds_the_eleven_lines_once() {
    const QStringList lines = AboutLines();
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines[6].contains(QStringLiteral("программу c сайта")));  // the Latin c
    QCOMPARE(lines[9], QStringLiteral("  "));
    QWidget owner;
    owner.setGeometry(100, 50, 503, 530);
    // Shown twice, the memo must still hold the lines once, not twice.
    ShowAndClose(owner, [] {});
    ShowAndClose(owner, [] {});
    QCOMPARE(W<QPlainTextEdit>("Memo1")->toPlainText(), lines.join('\n'));
    QVERIFY(!W<QLabel>("Image1")->pixmap().isNull());
    // The pixmap keeps its own size of 108×96 inside a 105×97 label.
    QCOMPARE(W<QLabel>("Image1")->pixmap().size(), QSize(108, 96));
  }

  void centring_data() {
    QTest::addColumn<QPoint>("owner");
    QTest::addColumn<QPoint>("expected");
    // Both rows agree with owner + (owner size − window size) / 2. In x, 100 + (509 − 671) / 2 =
    // 19; in y, 50 + (559 − 589) / 2 = 35. At the left edge, 0 − 81 = −81, so the result is not
    // kept on screen.
    QTest::newRow("worked example") << QPoint(100, 50) << QPoint(19, 35);
    QTest::newRow("at the left edge") << QPoint(0, 50) << QPoint(-81, 35);
  }

  void centring() {
    QFETCH(QPoint, owner);
    QFETCH(QPoint, expected);
    QCOMPARE(CentreOn(owner, QSize(509, 559), QSize(671, 589)), expected);
  }

  void showing_follows_the_main_window() {
    QWidget owner;
    owner.setGeometry(100, 50, 503, 530);
    QPoint first, second;
    // Moving the owner by (40, 20) between two showings must move the About window by the same
    // amount.
    ShowAndClose(owner, [&] { first = about_->frameGeometry().topLeft(); });
    owner.setGeometry(140, 70, 503, 530);
    ShowAndClose(owner, [&] { second = about_->frameGeometry().topLeft(); });
    QCOMPARE(second - first, QPoint(40, 20));
    // ShowAndClose leaves the window hidden.
    QVERIFY(!about_->isVisible());
  }

  void close_box_closes_like_ok() {
    QWidget owner;
    // The close box, through close(), must end the modal showing just as OK does.
    QTimer::singleShot(0, [&] { about_->close(); });
    about_->ShowCentredOn(owner);
    QVERIFY(!about_->isVisible());
  }

  void links_hand_over_their_exact_texts() {
    QWidget owner;
    bool still_shown = false;
    // The clicks happen inside the modal loop. Afterwards the window must still be the active
    // modal widget with its memo unchanged.
    ShowAndClose(owner, [&] {
      const QString memo = W<QPlainTextEdit>("Memo1")->toPlainText();
      QTest::mouseClick(W("Label1"), Qt::LeftButton);
      QTest::mouseClick(W("Label2"), Qt::LeftButton);
      // Nothing on screen changes, whatever the desktop made of it.
      still_shown = about_->isVisible() && QApplication::activeModalWidget() == about_.get() &&
                    W<QPlainTextEdit>("Memo1")->toPlainText() == memo;
    });
    QVERIFY(still_shown);
    // One call per click, in click order: the web address with its two trailing spaces, then a
    // mailto with a subject.
    QCOMPARE(hand_off_.calls, (QStringList{QString::fromUtf8(settings::kWebAddress) + "  ",
                                           "mailto:" + QString::fromUtf8(settings::kEmail) +
                                               QStringLiteral("?subject=Мнение о программе")}));
  }

  // Keyboard users reach the links by Tab and follow them with Enter or Space.
  void links_follow_enter_and_space() {
    QWidget owner;
    ShowAndClose(owner, [&] {
      QVERIFY(W("Label1")->focusPolicy() & Qt::TabFocus);
      QVERIFY(W("Label2")->focusPolicy() & Qt::TabFocus);
      QTest::keyClick(W("Label1"), Qt::Key_Return);
      QTest::keyClick(W("Label2"), Qt::Key_Space);
    });
    // Enter on Label1 and Space on Label2 each hand over once, in that order.
    QCOMPARE(hand_off_.calls.size(), 2);
    QVERIFY(hand_off_.calls[0].startsWith(QString::fromUtf8(settings::kWebAddress)));
    QVERIFY(hand_off_.calls[1].startsWith(QStringLiteral("mailto:")));
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
