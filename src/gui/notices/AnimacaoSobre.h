#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <random>
#include <vector>

namespace zirk {

// The about box's picture: a flag fades into the authority's initials, the flag's pieces fly from the
// initials to their places, the flag waves and fades to white, and it all starts again. Each tick of
// the timer is one step, so a test can drive it with Passo() and look at the image.
class AnimacaoSobre : public QWidget
{
    Q_OBJECT

public:
    enum class Fase { Esmaecer, Pausa, Particulas, Onda, Branquear };

    static constexpr int Intervalo = 30; // milliseconds
    static constexpr int Largura = 162;
    static constexpr int Altura = 128;

    explicit AnimacaoSobre(QWidget *pai = nullptr, unsigned semente = std::random_device {}());

    void Passo();
    Fase FaseAtual() const { return m_fase; }
    const QImage &Imagem() const { return m_tela; }
    // The two pictures, as drawn by the program.
    static QImage Bandeira();
    static QImage Iniciais();

signals:
    void Clicado();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    struct Particula
    {
        QPointF posicao;
        QPointF destino;
        QPointF velocidade;
        QRgb cores[4];
        bool chegou = false;
    };

    void Reiniciar();
    void CriarParticulas();
    void PassoEsmaecer();
    void PassoPausa();
    void PassoParticulas();
    void PassoOnda();
    void PassoBranquear();
    void DesenharFundo();

    QImage m_bandeira;
    QImage m_iniciais;
    QImage m_tela;
    std::vector<Particula> m_particulas;
    std::mt19937 m_sorteio;
    QTimer m_relogio;
    Fase m_fase = Fase::Esmaecer;
    int m_tique = 0;
    int m_pausa = 0;
    double m_faseOnda = 0;
    double m_amplitude = 0;
    double m_passoAmplitude = 0;
};

} // namespace zirk
