#include "operations/imports/FormatoVariacaoCambial.h"

#include "model/common/Excecoes.h"
#include "operations/imports/DocumentoVCTXT.h"
#include "operations/imports/LoteVariacaoCambial.h"
#include "operations/imports/RegistrosPorCodigo.h"
#include "textformat/CamposVCTXT.h"

#include <utility>

namespace zirk {

namespace {

// Where an item's result comes from, in "CD_ORIGEM".
constexpr int OrigemReais = 1;
constexpr int OrigemMoedaEstrangeira = 2;
constexpr int OrigemMista = 3;

std::string Texto(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudo();
}

int Numero(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoInteiro();
}

template<class T>
std::unique_ptr<ColecaoPartesVC<T>> LerPartes(const std::vector<const TRegistroTXT *> &registros,
                                              const CamposTXT<T> &campos)
{
    std::vector<std::unique_ptr<T>> partes;
    for (const TRegistroTXT *registro : registros)
        LerCampos(*registro, campos, *partes.emplace_back(std::make_unique<T>()));
    return std::make_unique<ColecaoPartesVC<T>>(std::move(partes));
}

// The identification of an item from its "70" records of that origin; the last one wins.
std::unique_ptr<IdentificacaoVC> LerIdentificacao(const RegistrosPorCodigo &r, int item, int origem)
{
    auto identificacao = std::make_unique<IdentificacaoVC>();
    for (const TRegistroTXT *registro : r.DoItem("70", item, "CD_ORIGEM", origem))
        LerCampos(*registro, CamposVCTXT::Identificacao(), *identificacao);
    return identificacao;
}

void LerReais(const RegistrosPorCodigo &r, const TRegistroTXT &registro, ApuracaoVCReal &apuracao, int origem)
{
    apuracao.SetCPFContribuinte(Texto(registro, "NR_CPF"));
    LerCampos(registro, CamposVCTXT::ApuracaoReal(), apuracao);
    apuracao.SetColecaoPrazoVCReal(LerPartes(r.DoItem("72", Numero(registro, "NR_ITEM"), "CD_ORIGEM", origem),
                                             CamposVCTXT::PrazoReal()));
}

void LerEstrangeira(const RegistrosPorCodigo &r, const TRegistroTXT &registro,
                    ApuracaoVCEstrangeira &apuracao, int origem)
{
    apuracao.SetCPFContribuinte(Texto(registro, "NR_CPF"));
    LerCampos(registro, CamposVCTXT::ApuracaoEstrangeira(), apuracao);
    apuracao.SetColecaoPrazoVCE(LerPartes(r.DoItem("74", Numero(registro, "NR_ITEM"), "CD_ORIGEM", origem),
                                          CamposVCTXT::PrazoEstrangeira()));
}

void LerItensReais(const RegistrosPorCodigo &r, LoteVariacaoCambial &lote)
{
    for (const TRegistroTXT *registro : r.De("71")) {
        if (Numero(*registro, "CD_ORIGEM") != OrigemReais)
            continue;
        auto item = std::make_unique<VariacaoCambialReais>();
        LerReais(r, *registro, *item, OrigemReais);
        item->SetIdentificacaoVC(LerIdentificacao(r, Numero(*registro, "NR_ITEM"), OrigemReais));
        lote.reais.push_back(std::move(item));
    }
}

void LerItensEstrangeiros(const RegistrosPorCodigo &r, LoteVariacaoCambial &lote)
{
    for (const TRegistroTXT *registro : r.De("73")) {
        if (Numero(*registro, "CD_ORIGEM") != OrigemMoedaEstrangeira)
            continue;
        auto item = std::make_unique<VariacaoCambialMEstrangeira>();
        LerEstrangeira(r, *registro, *item, OrigemMoedaEstrangeira);
        item->SetIdentificacaoVC(LerIdentificacao(r, Numero(*registro, "NR_ITEM"), OrigemMoedaEstrangeira));
        lote.estrangeiras.push_back(std::move(item));
    }
}

// One item per "70" of the mixed origin, with the parts of the same item number; of each part the
// last record wins.
void LerItensMistos(const RegistrosPorCodigo &r, LoteVariacaoCambial &lote)
{
    for (const TRegistroTXT *registro : r.De("70")) {
        if (Numero(*registro, "CD_ORIGEM") != OrigemMista)
            continue;
        const int numero = Numero(*registro, "NR_ITEM");
        auto item = std::make_unique<VariacaoCambialMista>();
        item->SetCPFContribuinte(Texto(*registro, "NR_CPF"));
        for (const TRegistroTXT *reais : r.DoItem("71", numero, "CD_ORIGEM", OrigemMista)) {
            auto apuracao = std::make_unique<ApuracaoVCReal>();
            LerReais(r, *reais, *apuracao, OrigemMista);
            item->SetApuracaoReal(std::move(apuracao));
        }
        for (const TRegistroTXT *estrangeira : r.DoItem("73", numero, "CD_ORIGEM", OrigemMista)) {
            auto apuracao = std::make_unique<ApuracaoVCEstrangeira>();
            LerEstrangeira(r, *estrangeira, *apuracao, OrigemMista);
            item->SetApuracaoEstrangeira(std::move(apuracao));
        }
        item->SetIdentificacaoVC(LerIdentificacao(r, numero, OrigemMista));
        std::vector<const TRegistroTXT *> consolidados;
        for (const TRegistroTXT *mes : r.De("75"))
            if (Numero(*mes, "NR_ITEM") == numero)
                consolidados.push_back(mes);
        item->SetColecaoICM(LerPartes(consolidados, CamposVCTXT::Consolidado()));
        lote.mistas.push_back(std::move(item));
    }
}

// A currency in cash with the sales of the same person and currency, the last of which names its
// country.
void LerEspecies(const RegistrosPorCodigo &r, LoteVariacaoCambial &lote)
{
    for (const TRegistroTXT *registro : r.De("77")) {
        auto especie = std::make_unique<Especie>();
        especie->SetCPFContribuinte(Texto(*registro, "NR_CPF"));
        LerCampos(*registro, CamposVCTXT::Especie(), *especie);
        std::vector<const TRegistroTXT *> vendas;
        for (const TRegistroTXT *venda : r.De("76"))
            if (Texto(*venda, "NR_CPF") == especie->GetCPFContribuinte()
                && Texto(*venda, "NM_MOEDA") == especie->GetNomeMoeda()) {
                especie->SetNomePais(Texto(*venda, "PAIS"));
                vendas.push_back(venda);
            }
        especie->SetColecaoCAE(LerPartes(vendas, CamposVCTXT::VendaEspecie()));
        lote.especies.push_back(std::move(especie));
    }
}

} // namespace

std::vector<std::string> FormatoVariacaoCambial::Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    return ArquivosDasPessoas(fachada, id, Extensao);
}

std::unique_ptr<LoteImportacao> FormatoVariacaoCambial::Ler(const std::string &caminho) const
{
    DocumentoVCTXT documento(caminho);
    documento.Ler();
    documento.VerificarSistema();
    documento.VerificarLinhas();
    const RegistrosPorCodigo registros(documento, {"70", "71", "72", "73", "74", "75", "76", "77", "78"});
    // The exporting program always ends with the person's totals: a file without them ended early.
    if (registros.De("78").empty())
        throw EInvalido(DocumentoVCTXT::Corrompido + std::string("78."));
    registros.VerificarPessoa(caminho);
    auto lote = std::make_unique<LoteVariacaoCambial>();
    for (const TRegistroTXT *registro : registros.De("78")) {
        TransportesVariacaoCambial &transporte = lote->transportes.emplace_back();
        transporte.SetCPFContribuinte(Texto(*registro, "NR_CPF"));
        LerCampos(*registro, CamposVCTXT::Transporte(), transporte);
    }
    LerItensReais(registros, *lote);
    LerItensEstrangeiros(registros, *lote);
    LerItensMistos(registros, *lote);
    LerEspecies(registros, *lote);
    return lote;
}

} // namespace zirk
