#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaListaAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"

namespace zirk {

// The properties explored in the rural activity, of Brasil or of Exterior by the node shown: kind of
// activity, name and place, number at the land registry (Brasil only), area, share and condition of
// the exploration. Every second opening, the first included, shows who must fill in the
// demonstrative, while the preference for notices is on.
class TfmIdentificacaoAR : public FichaListaAR<IdentificacaoAR>
{
public:
    static constexpr const char *CampoCodigo = "Código da Atividade";
    static constexpr const char *CampoNome = "Nome do Imóvel";
    static constexpr const char *CampoLocalizacao = "Localização do Imóvel";
    static constexpr const char *CampoArea = "Área do Imóvel";
    static constexpr const char *CampoNumeroDVN = "Número do Imóvel na DVN";
    static constexpr const char *CampoParticipacao = "Percentual de Participação";
    static constexpr const char *CampoCondicao = "Condição de Exploração";

    explicit TfmIdentificacaoAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    TGridBox *gbCodImovel = NovosControles::Codigo("gbCodImovel", 2);
    TBevelLabel *bvlCodImovel = NovosControles::Valor("bvlCodImovel", Qt::AlignLeft);
    QLineEdit *eNomeImovel = NovosControles::Linha("eNomeImovel", 60);
    QLineEdit *eLocalizacao = NovosControles::Linha("eLocalizacao", 55);
    QLabel *lNumeroDVN = new QLabel("N° do imóvel na DVN");
    QLineEdit *eNumeroDVN = NovosControles::Linha("eNumeroDVN", 8, "99999999");
    TCurrencyEdit *meArea = NovosControles::Moeda("meArea", Mensagens());
    TCurrencyEdit *meParticipacao = NovosControles::Moeda("meParticipacao", Mensagens());
    TGridBox *gbCondExploracao = NovosControles::Codigo("gbCondExploracao", 2);
    TBevelLabel *bvlCondExploracao = NovosControles::Valor("bvlCondExploracao", Qt::AlignLeft);

protected:
    bool Intocado(const IdentificacaoAR &imovel) const override;
    void AjustarAoConjunto() override;
    void PreencherCaixas() override;

private:
    void LigarCampos();
    void MontarTela();
    void MostrarAviso() const;

    // The notice shows at this loading when 0; it alternates with every loading.
    int m_aviso = 0;
    bool m_pendencia = false;
};

} // namespace zirk
