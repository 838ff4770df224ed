// The baseline of the start-up measurement: a bare Qt window, shown and closed the same way as the
// program's main window.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QMainWindow janela;
    janela.resize(1000, 700);
    janela.show();
    QTimer::singleShot(0, &janela, &QWidget::close);
    return QApplication::exec();
}
