#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/controls/TArvorePastas.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

namespace zirk {

class IJanelaComandos;

// "Gravação de Cópia de Segurança": the declarations to copy, then the folder to copy them to, in two
// steps over one panel. In mode "1" only declarations with an intact transmitted pair are listed.
class TfmGravarCopia : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Gravação de Cópia de Segurança";
    static constexpr int ContextoAjuda = 11515;
    static constexpr const char *TituloLista
        = "Selecione as declaraçoes a serem copiadas e clique no botão avançar:";
    static constexpr const char *TituloDestino
        = "Selecione o destino para a gravação da cópia e clique no botão gravar:";
    static constexpr const char *Avancar = "A&vançar >";
    static constexpr const char *Voltar = "< &Voltar";
    static constexpr const char *PerguntaCancelar = "Deseja cancelar a cópia de segurança?";

    // The main window's command: the mode asked first, then the copy.
    static void Comando(IJanelaComandos &janela);

    TfmGravarCopia(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                   GravacaoCopia::Modo modo, QWidget *pai = nullptr);

    void bNavegarClick();
    // The folder chosen in the tree; "&Gravar" is enabled from then on.
    void EscolherDestino(const std::string &pasta);
    void bGravarClick();

    TfrListaIdDeclaracoes *Lista() const { return m_lista; }
    TArvorePastas *ShellTreeView1() const { return m_arvore; }
    QPushButton *bNavegar() const { return m_bNavegar; }
    QPushButton *bGravar() const { return m_bGravar; }
    QLabel *lTitulo() const { return m_lTitulo; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *MontarBotoes();
    void MostrarPasso(bool lista);
    bool Continuar(const IdDeclaracao &id);
    void bCancelarClick();

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    TMsgErro m_mensagens;
    GravacaoCopia::Modo m_modo;
    QLabel *m_lTitulo = nullptr;
    TfrListaIdDeclaracoes *m_lista = nullptr;
    TArvorePastas *m_arvore = nullptr;
    QWidget *m_panAviso = nullptr;
    QLabel *m_lbCpfNome = nullptr;
    QPushButton *m_bNavegar = nullptr;
    QPushButton *m_bGravar = nullptr;
    QPushButton *m_bCancelar = nullptr;
    std::optional<std::string> m_destino;
    bool m_copiando = false;
    bool m_interrompida = false;
};

} // namespace zirk
