// The dependants ("25"), the alimony beneficiaries ("35"), the payments ("26") and the electoral
// donations ("34") of the declaration file, and the dependants a new declaration takes over from
// last year's file.

#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Ordenacao.h"

namespace zirk {

namespace {

const std::string CodigoDependente = "25";
const std::string CodigoAlimentando = "35";
const std::string CodigoPagamento = "26";
const std::string CodigoDoacao = "34";
// Keys are handed out from 1; a row that never drew one is written with 0 and read back so.
constexpr int SemChave = 0;
constexpr int MaiorChave = 99999;

// A relation code the field refuses leaves its columns blank: the dependant is still written.
const CamposTXT<Dependente> &CamposDependente()
{
    using C = CampoTXT<Dependente>;
    static const CamposTXT<Dependente> campos {
        C::Inteiro("NR_CHAVE", &Dependente::GetChaveBeneficiario, &Dependente::SetChaveBeneficiario, SemChave,
                   MaiorChave),
        C::Texto("CD_DEPEND", &Dependente::GetCodigo, &Dependente::SetCodigo).GravadoSemFalha(),
        C::Texto("NM_DEPEND", &Dependente::GetNome, &Dependente::SetNome),
        C::Data("DT_NASCIM", &Dependente::GetDataNascimento, &Dependente::SetDataNascimento),
        C::Texto("NI_DEPEND", &Dependente::GetCPF, &Dependente::SetCPF),
    };
    return campos;
}

const CamposTXT<Alimentando> &CamposAlimentando()
{
    using C = CampoTXT<Alimentando>;
    static const CamposTXT<Alimentando> campos {
        C::Texto("ALIMENT_NM_NOME", &Alimentando::GetNome, &Alimentando::SetNome),
        C::Inteiro("ALIMENT_NR_CHAVE", &Alimentando::GetChave, &Alimentando::SetChave, SemChave, MaiorChave),
    };
    return campos;
}

// The beneficiary's number is read before the code, as the sheet fills them.
const CamposTXT<Pagamento> &CamposPagamento()
{
    using C = CampoTXT<Pagamento>;
    static const CamposTXT<Pagamento> campos {
        C::Texto("NR_BENEF", &Pagamento::GetNIBeneficiario, &Pagamento::SetNIBeneficiario),
        C::Texto("NIT", &Pagamento::GetNIT, &Pagamento::SetNIT),
        C::Texto("NM_BENEF", &Pagamento::GetNome, &Pagamento::SetNome),
        C::Codigo("CD_PAGTO", &Pagamento::GetCodigo, &Pagamento::SetCodigo),
        // 0: a payment for no dependant or beneficiary.
        C::Inteiro("NR_CHAVEDEP", &Pagamento::GetChaveDependente, &Pagamento::SetChaveDependente, 0,
                   MaiorChave),
        C::Valor("VR_PAGTO", &Pagamento::GetValorPago, &Pagamento::SetValorPago),
        C::Valor("VR_REDUC", &Pagamento::GetValorDedutivel, &Pagamento::SetValorDedutivel),
    };
    return campos;
}

const CamposTXT<Eleicao> &CamposDoacao()
{
    using C = CampoTXT<Eleicao>;
    static const CamposTXT<Eleicao> campos {
        C::Texto("NR_PARTIDO", &Eleicao::GetNI, &Eleicao::SetNI),
        C::Texto("NM_PARTIDO", &Eleicao::GetDescricao, &Eleicao::SetDescricao),
        C::Valor("VR_DOACAO", &Eleicao::GetValorDoacao, &Eleicao::SetValorDoacao),
    };
    return campos;
}

// The declarant's CPF of the record names the declaration the item belongs to.
template<class T> std::unique_ptr<T> DoDeclarante(const TRegistroTXT &registro)
{
    return std::make_unique<T>(registro.ObterCampo("NR_CPF").GetConteudo());
}

// Last year's keys belong to last year's declaration: the dependants are numbered anew, 1 first,
// in the file's order. Into a new complete declaration they come without a relation code, which
// that model asks for again.
ItensLidos<Dependente> LerDependentesAnteriores(const ListaRegistros &registros, bool comCodigo)
{
    ItensLidos<Dependente> dependentes;
    for (const TRegistroTXT *registro : registros.Itens()) {
        auto dependente = DoDeclarante<Dependente>(*registro);
        if (comCodigo)
            LerCampos(*registro, CamposDependente(), *dependente, {"CD_DEPEND"});
        LerCampos(*registro, CamposDependente(), *dependente, {"NM_DEPEND", "DT_NASCIM", "NI_DEPEND"});
        dependente->SetChaveBeneficiario(static_cast<int>(dependentes.size()) + 1);
        dependentes.push_back(std::move(dependente));
    }
    return dependentes;
}

} // namespace

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosDependentes(Declaracao &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoDependente, CamposDependente(),
                                 *declaracao.RecuperarDependentes());
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosDependentesSimplificada(Declaracao &declaracao)
{
    return GerarRegistrosDependentes(declaracao);
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosAlimentandos(DeclaracaoCompleta &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoAlimentando, CamposAlimentando(),
                                 *declaracao.RecuperarAlimentandos());
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosPagamentos(DeclaracaoCompleta &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoPagamento, CamposPagamento(),
                                 *declaracao.RecuperarPagamentosOrdenacao(OrdemCodigo));
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosDoacoes(Declaracao &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoDoacao, CamposDoacao(), *declaracao.RecuperarEleicoes());
}

ItensLidos<Dependente> FabricaDeclaracaoCentralTXT::LerDependentes(const ListaRegistros &registros)
{
    return LerItens(registros, CamposDependente(), DoDeclarante<Dependente>);
}

ItensLidos<Dependente>
FabricaDeclaracaoCentralTXT::LerDependentesSimplificada(const ListaRegistros &registros)
{
    // The keys the copy holds stay the dependants' own, as the payments point at them.
    return LerDependentes(registros);
}

ItensLidos<Dependente>
FabricaDeclaracaoCentralTXT::LerDependentesExercicioAnterior(const ListaRegistros &registros)
{
    return LerDependentesAnteriores(registros, true);
}

ItensLidos<Dependente>
FabricaDeclaracaoCentralTXT::LerDependentesExercicioAnteriorCompleta(const ListaRegistros &registros)
{
    return LerDependentesAnteriores(registros, false);
}

ItensLidos<Alimentando> FabricaDeclaracaoCentralTXT::LerAlimentandos(const ListaRegistros &registros)
{
    return LerItens(registros, CamposAlimentando());
}

ItensLidos<Pagamento> FabricaDeclaracaoCentralTXT::LerPagamentos(const ListaRegistros &registros)
{
    return LerItens(registros, CamposPagamento(), DoDeclarante<Pagamento>);
}

ItensLidos<Eleicao> FabricaDeclaracaoCentralTXT::LerDoacoes(const ListaRegistros &registros)
{
    return LerItens(registros, CamposDoacao());
}

} // namespace zirk
