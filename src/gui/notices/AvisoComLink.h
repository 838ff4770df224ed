#pragma once

#include "gui/common/AberturaEnderecos.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;

namespace zirk {

// What tells one notice from another: its captions, its text and the page of the tax authority's
// site that its link opens.
struct DescricaoAviso
{
    const char *nome; // the window's object name
    const char *legenda;
    const char *titulo; // nullptr: no bold title line
    const char *texto;
    const char *nomeLink; // the link label's object name
    const char *endereco;
    const char *botao;
    // The link also closes the notice.
    bool linkFecha = false;
    int largura = 0; // 0: as wide as the text needs
    // The words the link follows on its line, and the link's own words; nullptr: the address alone.
    const char *antesDoLink = nullptr;
    const char *textoLink = nullptr;
};

// A small notice around the main window: a bold title, a paragraph, a link to a page of the tax
// authority's site, which `enderecos` opens, and one button that closes it.
class AvisoComLink : public QDialog
{
    Q_OBJECT

public:
    AvisoComLink(const DescricaoAviso &descricao, AberturaEnderecos enderecos, QWidget *pai);

    QLabel *Link() const { return m_link; }
    QPushButton *Fechar() const { return m_fechar; }
    const QUrl &Endereco() const { return m_endereco; }

private:
    void AbrirEndereco();

    QUrl m_endereco;
    AberturaEnderecos m_enderecos;
    bool m_linkFecha;
    QLabel *m_link;
    QPushButton *m_fechar;
};

} // namespace zirk
