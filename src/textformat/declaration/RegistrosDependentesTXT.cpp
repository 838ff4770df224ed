// The dependants ("25"), the alimony beneficiaries ("35"), the payments ("26") and the electoral
// donations ("34") of the declaration file, and the dependants a new declaration takes over from
// last year's file.

#include "textformat/declaration/RegistrosDependentesTXT.h"

namespace zirk {

namespace {

// Keys are handed out from 1; a row that never drew one is written with 0 and read back so.
constexpr int SemChave = 0;
constexpr int MaiorChave = 99999;

// The declarant's CPF of the record names the declaration the item belongs to.
template<class T> std::unique_ptr<T> DoDeclarante(const TRegistroTXT &registro)
{
    return std::make_unique<T>(registro.ObterCampo("NR_CPF").GetConteudo());
}

ItensLidos<Dependente> LerDependentesAnteriores(const ListaRegistros &registros, bool comCodigo)
{
    const CamposTXT<Dependente> &campos = RegistroDependentesTXT::Campos();
    ItensLidos<Dependente> dependentes;
    for (const TRegistroTXT *registro : registros.Itens()) {
        auto dependente = DoDeclarante<Dependente>(*registro);
        if (comCodigo)
            LerCampos(*registro, campos, *dependente, {"CD_DEPEND"});
        LerCampos(*registro, campos, *dependente, {"NM_DEPEND", "DT_NASCIM", "NI_DEPEND"});
        dependente->SetChaveBeneficiario(static_cast<int>(dependentes.size()) + 1);
        dependentes.push_back(std::move(dependente));
    }
    return dependentes;
}

} // namespace

// A relation code the field refuses leaves its columns blank: the dependant is still written.
const CamposTXT<Dependente> &RegistroDependentesTXT::Campos()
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

std::unique_ptr<Dependente> RegistroDependentesTXT::Novo(const TRegistroTXT &registro)
{
    return DoDeclarante<Dependente>(registro);
}

ItensLidos<Dependente> RegistroDependentesAnteriorTXT::Ler(const ListaRegistros &registros)
{
    return LerDependentesAnteriores(registros, true);
}

ItensLidos<Dependente> RegistroDependentesAnteriorCompletaTXT::Ler(const ListaRegistros &registros)
{
    return LerDependentesAnteriores(registros, false);
}

const CamposTXT<Alimentando> &RegistroAlimentandosTXT::Campos()
{
    using C = CampoTXT<Alimentando>;
    static const CamposTXT<Alimentando> campos {
        C::Texto("ALIMENT_NM_NOME", &Alimentando::GetNome, &Alimentando::SetNome),
        C::Inteiro("ALIMENT_NR_CHAVE", &Alimentando::GetChave, &Alimentando::SetChave, SemChave, MaiorChave),
    };
    return campos;
}

// The beneficiary's number is read before the code, as the sheet fills them.
const CamposTXT<Pagamento> &RegistroPagamentosTXT::Campos()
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

std::unique_ptr<Pagamento> RegistroPagamentosTXT::Novo(const TRegistroTXT &registro)
{
    return DoDeclarante<Pagamento>(registro);
}

const CamposTXT<Eleicao> &RegistroDoacoesTXT::Campos()
{
    using C = CampoTXT<Eleicao>;
    static const CamposTXT<Eleicao> campos {
        C::Texto("NR_PARTIDO", &Eleicao::GetNI, &Eleicao::SetNI),
        C::Texto("NM_PARTIDO", &Eleicao::GetDescricao, &Eleicao::SetDescricao),
        C::Valor("VR_DOACAO", &Eleicao::GetValorDoacao, &Eleicao::SetValorDoacao),
    };
    return campos;
}

} // namespace zirk
