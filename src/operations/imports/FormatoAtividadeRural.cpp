/*
 * Turns the records of a rural cash-book export into one batch of Brazilian months and totals by
 * foreign country. Ler collects the records and feeds them one by one, in file order, to a
 * Montagem, which sorts each by its country code and keeps the running sums. The finished batch is
 * taken from it once the last record is in, and an empty file or one with too many months ends in
 * EInvalido instead.
 */
#include "operations/imports/FormatoAtividadeRural.h"

#include "base/messages/TMsgErro.h"
#include "model/common/Excecoes.h"
#include "operations/imports/LoteAtividadeRural.h"
#include "operations/imports/TRegistroAtividadeRuralTXT.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/DocumentoRegistrosTXT.h"

#include <algorithm>

namespace zirk {

namespace {

using DocumentoAtividadeRuralTXT = DocumentoRegistrosTXT<TRegistroAtividadeRuralTXT>;

constexpr double CentavosPorReal = 100.0;
constexpr int MaiorCodigoPais = 999;

// One line "04": values in centavos, the country as the file writes it.
struct Linha
{
    double receitas = 0, despesas = 0, entregue = 0, futura = 0;
    std::string pais;
    int codigoPais = 0;
};

const CamposTXT<Linha> &CamposLinha()
{
    using C = CampoTXT<Linha>;
    static const CamposTXT<Linha> campos {
        C::Decimal("AR_RECEITAS", &Linha::receitas, Atribuir(&Linha::receitas)),
        C::Decimal("AR_DESPESAS", &Linha::despesas, Atribuir(&Linha::despesas)),
        C::Decimal("AR_ENTREGUE", &Linha::entregue, Atribuir(&Linha::entregue)),
        C::Decimal("AR_FUTURA", &Linha::futura, Atribuir(&Linha::futura)),
        C::Texto("AR_COD_PAIS", &Linha::pais, Atribuir(&Linha::pais)),
    };
    return campos;
}

// A foreign country is the number of its table code.
const CamposTXT<Linha> &CamposPais()
{
    using C = CampoTXT<Linha>;
    // Kept apart from CamposLinha so that the code is read as a number, with its limits 1 to 999,
    // only for lines that are not Brazil's.
    static const CamposTXT<Linha> campos {
        C::Inteiro("AR_COD_PAIS", &Linha::codigoPais, Atribuir(&Linha::codigoPais), 1, MaiorCodigoPais),
    };
    return campos;
}

class Montagem
{
public:
    void Adicionar(const TRegistroTXT &registro)
    {
        Linha linha;
        LerCampos(registro, CamposLinha(), linha);
        if (linha.pais == FormatoAtividadeRural::CodigoBrasil)
            AdicionarMes(linha);
        else
            AdicionarPais(registro, linha);
    }

    std::unique_ptr<LoteAtividadeRural> Lote()
    {
        // The two totals stay in centavos until this division. The vectors are moved out, so this
        // is called once, after the last Adicionar.
        return std::make_unique<LoteAtividadeRural>(std::move(m_meses), m_entregue / CentavosPorReal,
                                                    m_futura / CentavosPorReal, std::move(m_paises));
    }

private:
    void AdicionarMes(const Linha &linha)
    {
        // A month carries no number of its own: its place in the vector is the order of its line.
        // 123456 centavos become 1234.56.
        m_meses.push_back({linha.receitas / CentavosPorReal, linha.despesas / CentavosPorReal});
        m_entregue += linha.entregue;
        m_futura += linha.futura;
    }

    // The running sums restart whenever the country changes from the previous foreign line's.
    void AdicionarPais(const TRegistroTXT &registro, Linha &linha)
    {
        LerCampos(registro, CamposPais(), linha);
        // Lines of 10000 and 5000 centavos for country 249 give 150.00. If another country follows
        // and then 249 again with 2000, the sum restarts and its entry is overwritten with 20.00.
        // A Brazilian line in between does not break a run, as it leaves m_paisAnterior alone.
        if (linha.codigoPais != m_paisAnterior)
            m_receitas = m_despesas = 0;
        m_paisAnterior = linha.codigoPais;
        m_receitas += linha.receitas;
        m_despesas += linha.despesas;
        auto pais = std::find_if(m_paises.begin(), m_paises.end(), [&](const LoteAtividadeRural::Pais &p) {
            return p.codigo == linha.codigoPais;
        });
        // The insertion returns the new entry's iterator, so the assignments below serve a new
        // country and a known one alike.
        if (pais == m_paises.end())
            pais = m_paises.insert(m_paises.end(), {linha.codigoPais, 0, 0});
        pais->receitas = m_receitas / CentavosPorReal;
        pais->despesas = m_despesas / CentavosPorReal;
    }

    std::vector<LoteAtividadeRural::Mes> m_meses;
    double m_entregue = 0, m_futura = 0;
    std::vector<LoteAtividadeRural::Pais> m_paises;
    // Zero lies below the lowest country code accepted, so the first foreign line always counts as
    // a change of country.
    int m_paisAnterior = 0;
    double m_receitas = 0, m_despesas = 0;
};

} // namespace

std::vector<std::string> FormatoAtividadeRural::Mascaras(IFachadaZirk &, const IdDeclaracao &id) const
{
    return {NomeArquivo(id.GetCPF(), Extensao)};
}

std::unique_ptr<LoteImportacao> FormatoAtividadeRural::Ler(const std::string &caminho) const
{
    DocumentoAtividadeRuralTXT documento(TRegistroAtividadeRuralTXT::Tipo, caminho);
    documento.Ler();
    const auto registros = documento.ObterRegistros(TRegistroAtividadeRuralTXT::CodigoReceitasDespesas);
    // An empty file, or one cut before its first record, would clear every month and country.
    if (registros->Quantidade() == 0)
        throw EInvalido(SemRegistros);
    Montagem montagem;
    for (const TRegistroTXT *registro : registros->Itens())
        montagem.Adicionar(*registro);
    auto lote = montagem.Lote();
    // Counted on the assembled months, not on the records, because foreign lines share the same
    // record code and have no such limit.
    if (lote->GetMeses().size() > LoteAtividadeRural::MaximoMeses)
        throw EInvalido(
            TMsgErro::FmtMsgErr(MaisDeDozeMeses, {static_cast<long long>(lote->GetMeses().size())}));
    return lote;
}

} // namespace zirk
