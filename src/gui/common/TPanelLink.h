#pragma once

#include "gui/common/TLabelLink.h"
#include "model/common/Pendencia.h"

#include <QPixmap>
#include <QScrollArea>

#include <optional>
#include <vector>

namespace zirk {

// A scrolling list of lines, one under the other: the pending-issue list groups the issues under
// the title of their sheet, each issue a link with an error or warning icon, and a click on a link
// reports the line. From the keyboard, the list reached by Tab highlights a link with Down and Up (the
// titles passed over), and Enter reports the link highlighted. It counts the errors
// and warnings of its last fill.
class TPanelLink : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int TopoInicial = 18;
    static constexpr int AlturaPorTrecho = 18;
    static constexpr int CaracteresPorTrecho = 110;
    // The owner's image list: index 0 the warning icon, 1 the error icon.
    static constexpr int ImagemAviso = 0, ImagemErro = 1;

    explicit TPanelLink(QWidget *pai = nullptr);
    ~TPanelLink() override;

    void SetImagens(std::vector<QPixmap> imagens) { m_imagens = std::move(imagens); }
    QPixmap Imagem(int indice) const;

    // Appends a line under the last one, 18 pixels high for every started run of 110 characters.
    TLabelLink *Adicionar(const QString &texto, int indiceImagem, std::optional<Pendencia> pendencia);
    void Limpar();
    // The issues in their order, a title line before each change of sheet.
    void Preencher(const ListaPendencias &pendencias);

    int NumeroErros() const { return m_erros; }
    int NumeroAvisos() const { return m_avisos; }
    const std::vector<TLabelLink *> &Linhas() const { return m_linhas; }
    // The link the keys highlighted, or nullptr.
    const TLabelLink *Realcada() const;
    static int AlturaDoTexto(const QString &texto);

signals:
    void OnClickLink(const TLabelLink *linha);
    // Enter on the link highlighted by the keys.
    void OnEnterLink(const TLabelLink *linha);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    int Largura() const;
    // Highlights the next link after the one highlighted (the previous one going back).
    void Realcar(bool adiante);

    QWidget *m_conteudo;
    std::vector<TLabelLink *> m_linhas;
    std::vector<QPixmap> m_imagens;
    int m_erros = 0;
    int m_avisos = 0;
    int m_topo = TopoInicial;
    // The position in m_linhas of the link highlighted by the keys; -1 for none.
    int m_realcada = -1;
};

} // namespace zirk
