/*
 * Checks a dependant one field at a time and then as a whole record. The field checks take a
 * candidate value, run a shared validator or table lookup through RelancarNaFicha, and change
 * nothing in the record. The two rule checks read the stored code, birth date and CPF instead,
 * because they depend on how those fields combine. Validar runs both kinds through one collector,
 * so that a failure in one field does not hide the issues of the next.
 */
#include "model/declaration/Dependente.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

namespace {

// The rules for the CPF and the age count calendar years only, so day and month are dropped here.
int AnoDe(TDateTime data)
{
    return DataHora::Decompor(data).ano;
}

} // namespace

Dependente::Dependente(std::string cpfDeclarante)
    : m_cpfDeclarante(std::move(cpfDeclarante))
{
}

void Dependente::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarCodigo(codigo, *tabelas.ObterDependencias()); }, CodigoInvalido);
}

void Dependente::ValidarCPF(const std::string &cpf) const
{
    RelancarNaFicha<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
    // Compared as plain text: both numbers must be written in the same form for the match to be
    // seen.
    if (cpf == m_cpfDeclarante)
        throw ECpfDoDeclarante("Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante");
}

void Dependente::ValidarDataNascimento(const std::string &data) const
{
    RelancarNaFicha<EDataInvalida>([&] { Validador::ValidarData(data); });
}

void Dependente::ValidarNome(const std::string &nome) const
{
    RelancarNaFicha<ENomeInvalido>([&] { Validador::ValidarNome(nome); });
}

// Codes outside the two groups below never ask for a CPF. With 2006 as base year the second
// group's limit is 1985: someone born in 1985 needs a CPF, someone born in 1986 does not.
void Dependente::VerificarCPFObrigatorio() const
{
    const int ano = AnoDe(m_dataNascimento);
    bool obrigatorio = false;
    // Students and siblings of 21 to 24 years are old enough to need a CPF whatever the date says.
    if (m_codigo == "22" || m_codigo == "25")
        obrigatorio = true;
    // The others once they were 21 in the base year.
    else if (m_codigo == "11" || m_codigo == "21" || m_codigo == "24" || m_codigo == "31" || m_codigo == "41")
        obrigatorio = ano <= Validador::AnoBase - 21;
    // Only absence is tested here; whether a CPF that was entered is valid is the concern of
    // ValidarCPF.
    if (obrigatorio && m_cpf.empty())
        throw EErroZirk("CPF do dependente em branco ou inválido.");
}

void Dependente::VerificarIdade(TDateTime referencia) const
{
    const int ano = AnoDe(m_dataNascimento);
    const char *incompativel = "Data de nascimento incompatível.";
    // Children, siblings and minors in custody: born after 1983.
    if ((m_codigo == "21" || m_codigo == "24" || m_codigo == "41") && ano <= Validador::AnoBase - 23)
        throw EErroZirk(incompativel);
    // Students and siblings of 21 to 24 years: born from 1981 to 1985.
    if ((m_codigo == "22" || m_codigo == "25")
        && (ano <= Validador::AnoBase - 26 || ano >= Validador::AnoBase - 20))
        throw EErroZirk(incompativel);
    // Code 31 alone is measured against the reference date; the other relations use the base year.
    if (m_codigo == "31")
        VerificarDezAnosMaisVelho(referencia);
}

// A parent or grandparent must have been at least ten on the reference date. Born on 29 February,
// the birthday in a year that has no such day is taken as 1 March.
void Dependente::VerificarDezAnosMaisVelho(TDateTime referencia) const
{
    const DataDecomposta nascimento = DataHora::Decompor(m_dataNascimento);
    const int anoReferencia = AnoDe(referencia);
    const int diferenca = anoReferencia - nascimento.ano;
    bool maisNovo = diferenca < 10;
    // Only a difference of exactly ten years needs month and day. For a reference date of
    // 10/05/1970, a birth on 20/08/1960 gives a tenth birthday of 20/08/1970, still to come, so it
    // is refused; a birth on 10/05/1960 passes, since the comparison is strict.
    if (diferenca == 10) {
        auto aniversario = DataHora::TentarCodificar(anoReferencia, nascimento.mes, nascimento.dia);
        TDateTime dezAnos = aniversario ? *aniversario : DataHora::Codificar(anoReferencia, 3, 1);
        maisNovo = referencia < dezAnos;
    }
    if (maisNovo)
        throw EAvisoZirk("Data de nascimento incompatível.");
}

void Dependente::Validar(ListaPendencias &pendencias, int item, TDateTime referencia,
                         const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar(CampoCodigo, [&] { ValidarCodigo(m_codigo, tabelas); });
    coletor.Verificar(CampoNome, [&] {
        if (m_nome.empty())
            throw EErroZirk("Falta nome do dependente");
        ValidarNome(m_nome);
    });
    // A missing date is reported only when the row has a name or a code.
    coletor.Verificar(CampoData, [&] {
        if (m_dataNascimento != DataVazia)
            ValidarDataNascimento(DataHora::DataParaTexto(m_dataNascimento));
        else if (!m_nome.empty() || !m_codigo.empty())
            throw EErroZirk("Data deve ser informada");
    });
    // An empty CPF is left to VerificarCPFObrigatorio, which knows whether the relation and the
    // birth year ask for one.
    if (!m_cpf.empty())
        coletor.Verificar(CampoCPF, [&] { ValidarCPF(m_cpf); });
    coletor.VerificarComMensagem(CampoCPF, "CPF do dependente deve ser informado.",
                                 [&] { VerificarCPFObrigatorio(); });
    coletor.VerificarComMensagem(CampoData,
                                 "Data de nascimento deve ser compatível com a relação de dependência",
                                 [&] { VerificarIdade(referencia); });
}

} // namespace zirk
