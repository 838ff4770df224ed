#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/common/IMostraCampos.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "operations/delivery/IGravacao.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zirk {

class FmPendenciaU;

class IJanelaComandos;

// "Gravação de Declaração": the user picks a stored declaration and a destination and writes its
// delivery file, on the whole road up to the hand-off: the question before writing again, the
// proposal of the better model, the quotas of a balance to pay or the bank account of a refund, the
// pending-issue check, the write, and the hand-off to the transmission program.
class TfmGravarDeclaracao : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Gravação de Declaração";
    static constexpr const char *Cabecalho = "Selecione o CPF da declaração a ser gravada:";
    static constexpr const char *TextoUnidade
        = "Selecione a unidade onde será feita a gravação. Se disco flexível, coloque um disquete "
          "formatado e vazio na unidade escolhida.";
    static constexpr const char *UnidadeGravadas = "GRAVADAS";
    static constexpr const char *UnidadePasta = "Pasta";
    static constexpr const char *SemUnidade = "Para gravar uma declaração, é necessário informar a unidade.";
    static constexpr const char *GravarNovamente = "Esta declaração já foi gravada. Deseja gravar novamente?";
    static constexpr const char *EntregueRetificar
        = "Já existe declaração gravada e entregue para este CPF. Caso prossiga, as informações da "
          "declaração anterior serão sobrepostas. Deseja continuar?";
    static constexpr const char *EntregueOriginal
        = "Já existe declaração gravada e entregue para este CPF. Se desejar entregar uma retificadora, "
          "assinale essa opção na ficha \"Identificação do Contribuinte\".";
    static constexpr const char *ErrosImpeditivos
        = "A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de "
          "pendências para verificação?";
    static constexpr const char *GravaraNaPasta = "A declaração será gravada na pasta %s";
    static constexpr const char *ConcluidaSemTransmissor
        = "Gravação concluída com sucesso. Sua declaração não pode ser entregue agora, pois não está "
          "instalado o programa Velixamar Windows, disponível na página da DVN na internet.%lPara entregar "
          "a declaração no prazo, utilize a opção \"Transmitir via internet\", se o Velixamar Windows "
          "estiver instalado, ou compareça com o disquete-declaração a um Banco autorizado. Após o prazo, "
          "a declaração somente poderá ser entregue via internet ou na unidade da Dravona e estará "
          "sujeita à multa por atraso na entrega. O recibo será gravado no disco rígido, no disquete ou "
          "no pen drive.";
    // How the dialog ended, besides rejected: the pending-issue window is open in both cases.
    enum Resultado { PendenciasAbertas = 2, Corrigir = 3 };

    // The hand-off after a successful write (key, folder, full path of the delivery file). The
    // transmission issue installs it; without one, the user is told how to deliver.
    using OfertaTransmissao
        = std::function<void(const IdDeclaracao &, const std::string &pasta, const std::string &arquivo)>;

    // The main window's command, with the offer of the transmission after a recording.
    static void Comando(IJanelaComandos &janela);

    // The pending issues are checked and shown through `pendencias` (the main window's);
    // mostraCampos follows a pending issue chosen in the pending-issue window (the main window); the
    // folder of a unit that asks for one is asked of `escolhaPasta`.
    TfmGravarDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                        FmPendenciaU &pendencias, IMostraCampos *mostraCampos, QWidget *pai = nullptr,
                        std::shared_ptr<IGravacao> gravacao = nullptr, EscolhaPasta escolhaPasta = {});
    ~TfmGravarDeclaracao() override;

    void SetOfertaTransmissao(OfertaTransmissao oferta) { m_ofertaTransmissao = std::move(oferta); }
    // With no row chosen yet (several declarations stored), the row of the declaration `aberta` is.
    void Escolher(const std::optional<IdDeclaracao> &aberta);

    void AoSelecionarDeclaracao();
    void rbPastaClick();
    void bGravarClick();
    // The folder the chosen unit writes into; none without a unit.
    std::optional<std::string> PastaDestino() const;

    TfrListaIdDeclaracoes *Lista() const { return m_lista; }
    QRadioButton *Unidade(const char *texto) const;
    QPushButton *bGravar() const { return m_bGravar; }
    QPushButton *bCancelar() const { return m_bCancelar; }

private:
    QWidget *MontarUnidades();
    QWidget *MontarBotoes();
    std::optional<IdDeclaracao> Selecionada() const;
    void Gravar(IdDeclaracao id);
    // False when the refund's bank account was not confirmed.
    bool ImpostoConfirmado(const IdDeclaracao &id);
    // False when the pending issues stop the write.
    bool PendenciasPermitem(const IdDeclaracao &id);
    void Reselecionar(const std::string &chave);
    // Whether the selected declaration was already delivered: asked once per selection, as soon as
    // both a row and a unit are chosen.
    void VerificarEntregaAnterior();
    bool Entregue(const IdDeclaracao &id, const std::string &pasta);
    // False when a declaration already delivered must not be written again, after saying so or after
    // the user declined to write over it.
    bool EntregaPermitida(const IdDeclaracao &id, const std::string &pasta);

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    TMsgErro m_mensagens;
    FmPendenciaU &m_pendencias;
    IMostraCampos *m_mostraCampos;
    std::shared_ptr<IGravacao> m_gravacao;
    EscolhaPasta m_escolhaPasta;
    OfertaTransmissao m_ofertaTransmissao;
    TfrListaIdDeclaracoes *m_lista = nullptr;
    QButtonGroup *m_rgGravar = nullptr;
    QPushButton *m_bGravar = nullptr;
    QPushButton *m_bCancelar = nullptr;
    std::optional<std::string> m_pastaEscolhida;
    bool m_entregaVerificada = false;
    // The declaration and folder for which the user chose to write over a delivery.
    std::optional<std::pair<std::string, std::string>> m_entregaConfirmada;
};

} // namespace zirk
