#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Declaracao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

namespace zirk {

// The declarant's spouse: the CPF and, when the declaration is not joint and the couple's common
// assets are in it, the spouse's own results by the model of the spouse's declaration, with the
// "RESULTADO" they give. A declaration of the spouse stored in this program can be imported.
class TfmConjuge : public FichaRegistro<Conjuge>
{
public:
    static constexpr const char *CpfInvalido = "Número de inscrição no CPF do cônjuge inválido.";
    static constexpr const char *PerguntaImportar
        = "Este programa detectou, no disco rígido, a existência de declaração do cônjuge. O programa pode "
          "fazer a importação dos dados diretamente para esta ficha, desde que a declaração do cônjuge "
          "esteja completamente preenchida. Deseja fazer a importação?";

    explicit TfmConjuge(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;

    QLineEdit *MEcpfConjuge = NovosControles::Linha("MEcpfConjuge", 14, "999.999.999-99;_");
    QGroupBox *rgPerguntaModelo = new QGroupBox;
    TCurrencyEdit *ceSimpBaseCalculo = NovosControles::Moeda("ceSimpBaseCalculo", Mensagens());
    TCurrencyEdit *ceSimpImpostoRetido = NovosControles::Moeda("ceSimpImpostoRetido", Mensagens());
    TCurrencyEdit *ceSimpCarneLeao = NovosControles::Moeda("ceSimpCarneLeao", Mensagens());
    TCurrencyEdit *ceSimpRendIsento = NovosControles::Moeda("ceSimpRendIsento", Mensagens());
    TCurrencyEdit *ceSimpRendExclusiva = NovosControles::Moeda("ceSimpRendExclusiva", Mensagens());
    QGroupBox *rgPerguntaBens = new QGroupBox;
    TBevelLabel *blResultado = NovosControles::Valor("blResultado");
    QLabel *lSimpBaseCalculo = new QLabel;
    QLabel *lSimpImpostoRetido = new QLabel;
    QLabel *lSimpCarneLeao = new QLabel(QString::fromUtf8("Carnê-leão e imposto complementar"));
    QLabel *lSimpRendIsento = new QLabel;

    // The answer shown by a group: 1 yes, 0 no, 255 none.
    int RespostaModelo() const;

private:
    // The values of the fields, each with its label.
    struct CampoValor
    {
        QLabel *rotulo;
        TCurrencyEdit *edit;
    };

    void Ligar();
    void Dispor();
    void MostrarEstado();
    bool AbrirPerguntas();
    void SairDoCpf(Conjuge &conjuge);
    void BensClick();
    void ModeloClick(int item);

    void ZerarValores();
    void LimparRespostas();
    void DesabilitarPerguntas();
    void HabilitarPerguntas();
    void HabilitarValores(bool habilitar);
    void GuardarValores();
    void GuardarRespostas();
    void MostrarValores();
    void AtualizarResultado();
    void LayoutSimplificado();
    void LayoutCompleto();
    void AplicarModelo();
    void AplicarBens();
    void FecharEntrada();
    void MostrarRespostaBens(int resposta);
    bool CpfValido(const std::string &cpf) const;
    void MarcarModelo(int resposta);
    void AbrirPerguntaModelo(bool abrir);
    void OferecerImportacao();
    void RelerDeclaracao();
    void Importar(const IdDeclaracao &doConjuge);

    std::vector<CampoValor> Valores() const;

    QButtonGroup *m_modelo = new QButtonGroup(this);
    QButtonGroup *m_bens = new QButtonGroup(this);
    QLabel *lAviso = new QLabel(
        QString::fromUtf8("Para preencher esta ficha, responda primeiramente à pergunta abaixo:"));
    QLabel *lPerguntaModelo = new QLabel;
    QLabel *lPerguntaBens
        = new QLabel(QString::fromUtf8("Os bens comuns do casal estão informados nesta declaração?"));
    QLabel *lSimpRendExclusiva = new QLabel(
        QString::fromUtf8("Rendimentos sujeitos à tributação exclusiva (inclusive 13° salário)"));
    QLabel *lResultado = new QLabel("RESULTADO");
    QWidget *pCarneLeao = new QWidget;
    Declaracao *m_declaracao = nullptr;
    // "y" after the import was declined: the next answer to the common-assets question is not
    // applied again.
    char m_marcador = 'x';
};

} // namespace zirk
