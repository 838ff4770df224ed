#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/common/AberturaEnderecos.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "gui/operations/TfmGravarDeclaracao.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>

namespace zirk {

// The question whether to transmit at once the delivery file just written: "&Sim", "Sim com
// &certificação digital" or "&Não"; Enter chooses nothing.
class TfrQuadro12_16 : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Pergunta
        = "Gravação concluída com sucesso na pasta %s . Você possui instalado o Velixamar que é usado para "
          "entregar a declaração via internet. Deseja transmitir a declaração agora?";
    static constexpr const char *ParaEntregar
        = "Para entregar a declaração no prazo, utilize a opção \"Transmitir via internet\" ou compareça com "
          "o "
          "disquete-declaração a um Banco autorizado. Após o prazo, a declaração somente poderá ser entregue "
          "via internet ou na unidade da Dravona e estará sujeita à multa por atraso na entrega. O recibo "
          "será "
          "gravado no disco rígido, no disquete ou no pen drive.";
    enum Resposta { Nao = 0, Sim = 1, SimComCertificado = 2 };

    // The help's link opens through `enderecos`.
    TfrQuadro12_16(const std::string &pasta, AberturaEnderecos enderecos, QWidget *pai = nullptr);

    QPushButton *bSim() const { return m_bSim; }
    QPushButton *bSimCertificado() const { return m_bSimCertificado; }
    QPushButton *bNao() const { return m_bNao; }
    // Shows what a digital certificate is; the question stays open.
    QPushButton *bAjuda() const { return m_bAjuda; }

    // The write dialog's hand-off: when the transmission program is installed, the question, the
    // transmission and the receipt's bookkeeping; otherwise the notice that it is missing.
    static TfmGravarDeclaracao::OfertaTransmissao Oferta(std::shared_ptr<IFachadaZirk> fachada,
                                                         TIni configuracao, TMsgErro mensagens,
                                                         ResultadoTransmissao::Impressao imprimir,
                                                         AberturaEnderecos enderecos, QWidget *pai);

private:
    QPushButton *Botao(const char *nome, const char *texto, int resposta);

    QPushButton *m_bSim = nullptr;
    QPushButton *m_bSimCertificado = nullptr;
    QPushButton *m_bNao = nullptr;
    QPushButton *m_bAjuda = nullptr;
    AberturaEnderecos m_enderecos;
};

} // namespace zirk
