#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/identification/LocalidadeEndereco.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zirk {

// The declarant's identification and address: name and answers of the declaration, birth date and
// voter number of the declarant, street, contacts and the kind of address (in Brazil or abroad).
class TFMContribuinte : public FichaRegistro<Contribuinte>
{
public:
    explicit TFMContribuinte(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;
    // An edit of the sheet, which leaving it then checks.
    void SetModificado(bool modificado) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public:
    QLineEdit *LBLEDTContribuinte = NovosControles::Linha("LBLEDTContribuinte", 60);
    QLineEdit *LBLEDTDataNascimento = NovosControles::Linha("LBLEDTDataNascimento", 10, "99/99/9999;_");
    QLineEdit *LBLEDTTituloEleitoral = NovosControles::Linha("LBLEDTTituloEleitoral", 13, "9999999999999;_");
    TGridBox *CBCodigoNaturezaOcupacao = NovosControles::Codigo("CBCodigoNaturezaOcupacao", 2);
    TBevelLabel *LBLEDTNaturezaOcupacao = NovosControles::Valor("LBLEDTNaturezaOcupacao", Qt::AlignLeft);
    QLineEdit *LBLDescricaoOcupacaoPrincipal
        = NovosControles::Linha("LBLDescricaoOcupacaoPrincipal", 3, "999");
    TBevelLabel *BOcupacaoPrincipal = NovosControles::Valor("BOcupacaoPrincipal", Qt::AlignLeft);
    QPushButton *BtOcupacao = new QPushButton("...");
    QGroupBox *RGTipoEndereco = new QGroupBox;
    TGridBox *gbTipoLogradouros = NovosControles::Codigo("gbTipoLogradouros", 15);
    QWidget *PanelBrasil = new QWidget;
    TGridBox *GBuf = NovosControles::Codigo("GBuf", 2);
    TGridBox *gbMunicipio = NovosControles::Codigo("gbMunicipio", 40);
    // The CEP ranges of the municipality chosen; never shown.
    TGridBox *gbCEP = NovosControles::Codigo("gbCEP", 8);
    QWidget *PanelExterior = new QWidget;
    TGridBox *gbPaises = NovosControles::Codigo("gbPaises", 3);
    QPushButton *BtCodigoExterior = new QPushButton(QString::fromUtf8("Código Exterior"));
    TBevelLabel *BLEnderecoExterior = NovosControles::Valor("BLEnderecoExterior", Qt::AlignLeft);
    QPushButton *btCEP = new QPushButton("Consulta CEP");
    QLineEdit *LBLEDTEndereco = NovosControles::Linha("LBLEDTEndereco", 40);
    QLineEdit *LBLEDTNumero = NovosControles::Linha("LBLEDTNumero", 6);
    QLineEdit *LBLEDTComplemento = NovosControles::Linha("LBLEDTComplemento", 21);
    QLineEdit *LBLEDTBairro = NovosControles::Linha("LBLEDTBairro", 19);
    QLineEdit *LBLEDTCidade = NovosControles::Linha("LBLEDTCidade", 40);
    // The CEP's and the DDDs' masks follow the address's country (AplicarTipoEndereco); made with the mask
    // of an address in Brazil, Tab selects what they hold, so that what is typed replaces it.
    QLineEdit *LBLEDTCEP = NovosControles::Linha("LBLEDTCEP", 9, "99999-999;_");
    QLabel *LCEP = new QLabel("CEP");
    QLineEdit *LBLEDTDDDTelefone = NovosControles::Linha("LBLEDTDDDTelefone", 4, "99;_");
    QLabel *LDDDTelefone = new QLabel("DDD 0xx");
    QLineEdit *LBLEDTTelefone = NovosControles::Linha("LBLEDTTelefone", 8);
    // Fax and e-mail are kept and loaded, but the form does not show them.
    QLineEdit *LBLEDTDDDFax = NovosControles::Linha("LBLEDTDDDFax", 4, "99;_");
    QLineEdit *LBLEDTFax = NovosControles::Linha("LBLEDTFax", 8);
    QLineEdit *LBLEDTCorreioEletronico = NovosControles::Linha("LBLEDTCorreioEletronico", 100);
    QGroupBox *RGEnderecoDiferente = new QGroupBox;
    QGroupBox *RGDeclaracaoRetificadora = new QGroupBox;
    QLineEdit *MENumeroReciboDeclaracaoAnter
        = NovosControles::Linha("MENumeroReciboDeclaracaoAnter", 12, "999999999999;_");
    QLineEdit *MENumeroReciboUltimaDeclaracao
        = NovosControles::Linha("MENumeroReciboUltimaDeclaracao", 12, "999999999999;_");

    static constexpr const char *AvisoRetificadora
        = "Após o prazo previsto para a entrega, não é admitida retificação da declaração de ajuste anual "
          "que tenha por objeto a troca de modelo.";
    static constexpr const char *CepForaDoMunicipio = LocalidadeEndereco::CepForaDoMunicipio;
    static constexpr const char *SemOcupacao = "Códigos 13, 61, 62, 71 e 72 não exigem ocupação principal";

private:
    void LigarContribuinte();
    void LigarOcupacao();
    void LigarLocalidade();
    void LigarExterior();
    void LigarContatos();
    void PreencherCaixas() override;
    // The description of a second-level occupation, or "Código Inválido"; empty for no code.
    std::string DescricaoOcupacao(const std::string &codigo);
    void MostrarNatureza(const std::string &codigo);
    // Gives the stored codes without a description the ones the sheet shows; true when one was given.
    bool CompletarDescricoes(Contribuinte &contribuinte);
    void HabilitarOcupacao(bool habilitar);
    std::string MostrarOcupacao(const std::string &codigo);
    void GuardarOcupacao(Contribuinte &contribuinte, const std::string &codigo);
    void DefinirSelecaoAcessivel();
    void BtOcupacaoClick();
    void BtCodigoExteriorClick();
    void LimparDadosBancarios();
    void LigarDeclaracao();
    void Dispor();
    void AplicarTipoEndereco(int tipo);
    void DefinirAjuda();
    // The address controls whose help tells the address abroad while it is there.
    std::vector<QWidget *> AjudaPorTipoEndereco() const;
    void MostrarRecibos();
    // The answers are checked in the order the user meets them; they only inform.
    void ConferirRespostas() const;
    // Whether the joint answer had to become no.
    bool ResponderConjunta();

    QButtonGroup *m_tipoEndereco = new QButtonGroup(this);
    QButtonGroup *m_enderecoDiferente = new QButtonGroup(this);
    QButtonGroup *m_retificadora = new QButtonGroup(this);
    QLabel *m_rotuloTipoLogradouro = new QLabel("Tipo");
    QLabel *m_rotuloPais = new QLabel(QString::fromUtf8("País"));
    QWidget *m_colunaTipo = nullptr;
    QLabel *m_rotuloReciboAnterior = new QLabel("Nº do recibo da declaração anterior do exercício de 2007");
    QLabel *m_rotuloReciboUltima
        = new QLabel("Nº do recibo da última declaração entregue do exercício de 2006 ");
    Declaracao *m_declaracao = nullptr;
    // Whether anything was typed into the sheet since it was loaded.
    bool m_digitada = false;
    LigacaoCampos<Declaracao> m_camposDeclaracao;
    // The street type, the state and the municipality of the address in Brazil.
    LocalidadeEndereco m_localidade;
};

} // namespace zirk
