// What the accessibility tree says of the program's own kinds of widget,
// beyond what Qt says by itself:
//   - a frame with the dynamic property role "toolbar" is a tool bar;
//   - a label with the property role "link" is a link that Tab reaches, with
//     a "press" action that does what its click does (the signal
//     activated() of LinkLabel);
//   - a label with the property role "result" is named by its property
//     resultName (what it shows) and reads its caption as its description,
//     empty when empty, instead of taking its group box's name;
//   - a tab bar is read as tab_bar_accessibility.h says;
//   - a label with the property role "announcement" is a notification
//     named by its text (see Announce).
#pragma once

#include <QLabel>

namespace vorelle {

// A label that works as a link: a click, Enter or Space activates it.
class LinkLabel : public QObject {
  Q_OBJECT

 public:
  // Makes `label` a link (focus by Tab, keys, accessible role); owned by it.
  static LinkLabel* Attach(QLabel& label);
  QLabel& label() const { return label_; }

 signals:
  void activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit LinkLabel(QLabel& label);
  QLabel& label_;
};

// Installs the accessibility factory for the kinds above. Once, at start.
void InstallAccessibility();

// Says `text` to a screen reader now, whatever has the focus: a notification
// in `window` comes to show with the text as its name.
void Announce(QWidget& window, const QString& text);

// Keeps a result label's accessible description equal to its caption.
void SyncResultDescription(QLabel& label);

}  // namespace vorelle
