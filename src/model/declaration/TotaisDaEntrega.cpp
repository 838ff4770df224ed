#include "model/declaration/TotaisDaEntrega.h"

#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/IIteratorGanhoCapital.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/Excecoes.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"

#include <cmath>
#include <functional>

namespace zirk {

namespace {

// The largest total the file holds is 99.999.999.999,99.
constexpr double MaiorTotal = 1e11;

// A total of the file, told on its sheet by what the person reads there; no sheet is the one that
// closes the model.
struct TotalDoArquivo
{
    const char *ficha;
    const char *campo;
    std::function<double(Declaracao &)> calcular;
};

template<class Cadastro>
std::function<double(Declaracao &)> DoCadastro(double (Cadastro::*total)(const IdDeclaracao &))
{
    return [total](Declaracao &d) {
        return (d.Cadastro<Cadastro>().*total)(d.GetIdDeclaracao());
    };
}

const TotalDoArquivo Totais[] = {
    {nullptr, "Total dos rendimentos tributáveis", &Declaracao::CalcularTotalRendimentosTributaveis},
    {nullptr, "Total das deduções", &Declaracao::CalcularTotalDeducoes},
    {nullptr, "Total do imposto pago", &Declaracao::CalcularTotalImpostoPago},
    {nullptr, "Total dos rendimentos isentos e não-tributáveis",
     &Declaracao::CalcularTotalRendimentosIsentos},
    {nullptr, "Total dos rendimentos sujeitos à tributação exclusiva/definitiva",
     &Declaracao::CalcularTotalRendimentosExclusivos},
    {Bem::Ficha, "Total dos bens e direitos em 31/12/2005",
     DoCadastro(&CadastroBens::CalcularTotalAnoAnterior)},
    {Bem::Ficha, "Total dos bens e direitos em 31/12/2006", DoCadastro(&CadastroBens::CalcularTotalAnoAtual)},
    {Divida::Ficha, "Total das dívidas e ônus reais em 31/12/2005",
     DoCadastro(&CadastroDividas::CalcularTotalAnoAnterior)},
    {Divida::Ficha, "Total das dívidas e ônus reais em 31/12/2006",
     DoCadastro(&CadastroDividas::CalcularTotalAnoAtual)},
    {Eleicao::Ficha, "Total das doações", DoCadastro(&CadastroEleicoes::CalcularTotalDoacoes)},
};

// The totals of one asset of the capital-gains demonstrative that its months add up (the import of the
// capital-gains program sets them so), each written in 13 digits too: an error of the asset's sheet, on the
// asset's item.
struct TotalDoBem
{
    const char *campo;
    double (BemGanhoCapital::*valor)() const;
};

const TotalDoBem TotaisDoBem[] = {
    {"Total do valor recebido a prazo do bem", &BemGanhoCapital::GetTotalRecebidoPrazo},
    {"Total do imposto de renda na fonte do bem (Lei nº 11.033/2004)",
     &BemGanhoCapital::GetImpostoRendaFonte},
    {"Total do imposto devido após compensação do bem", &BemGanhoCapital::GetImpostoAposComp},
};

bool CabeNoArquivo(double total)
{
    // Written as a negated test so that a value that is not a number is refused as well.
    return std::fabs(total) < MaiorTotal;
}

// `Item`'s sheet is the one its pending issues name.
template<class Item> void VerificarBens(const IIteratorGanhoCapital<Item> &bens, ListaPendencias &lista)
{
    for (int i = 0; i < bens.Quantidade(); ++i) {
        const BemGanhoCapital &bem = *bens.GetItem(i);
        ColetorPendencias coletor(lista, Item::Ficha, bem.GetNumeroItem());
        for (const TotalDoBem &total : TotaisDoBem)
            coletor.VerificarComConversoes(total.campo, [&] {
                if (!CabeNoArquivo((bem.*total.valor)()))
                    throw EErroZirk(TotaisDaEntrega::Excede(total.campo));
            });
    }
}

} // namespace

std::string TotaisDaEntrega::Excede(const std::string &total)
{
    return total + " excede o maior valor que o arquivo da declaração comporta (99.999.999.999,99)";
}

void TotaisDaEntrega::Verificar(Declaracao &declaracao, const std::string &resumo, ListaPendencias &lista)
{
    for (const TotalDoArquivo &total : Totais) {
        ColetorPendencias coletor(lista, total.ficha ? total.ficha : resumo, 0);
        coletor.VerificarComConversoes(total.campo, [&] {
            if (!CabeNoArquivo(total.calcular(declaracao)))
                throw EErroZirk(Excede(total.campo));
        });
    }
    const IdDeclaracao &id = declaracao.GetIdDeclaracao();
    auto &ganhos = declaracao.Cadastro<CadastroGanhosCapital>();
    VerificarBens(*ganhos.RecuperarBensImoveis(id), lista);
    VerificarBens(*ganhos.RecuperarBensMoveis(id), lista);
    VerificarBens(*ganhos.RecuperarParticipacoes(id), lista);
}

} // namespace zirk
