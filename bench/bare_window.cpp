// The yardstick of the start-up benchmark: a bare Qt 6 window of the main
// window's size and title, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setFixedSize(503, 530);
  window.show();
  return QApplication::exec();
}
