// The declarant ("16"), the spouse ("29") and the estate's executor ("30") of the declaration file.

#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Texto.h"
#include "model/declaration/Declaracao.h"
#include "textformat/ValoresRegistroTXT.h"

#include <exception>

namespace zirk {

namespace {

using Valor = ValoresRegistroTXT::Valor;

// These codes are used only when writing. The readers further down do not check them: they expect
// a list that already holds their own kind of record and use its first one.
const std::string CodigoContribuinte = "16";
const std::string CodigoConjuge = "29";
const std::string CodigoInventariante = "30";
// Written to SG_UF for an address abroad and compared on reading to choose how the rest of the
// address is taken. Both directions must keep using the same value.
const std::string UFExterior = "EX";

// Some columns depend on the address type. NM_MUNICIP holds the foreign city or the Brazilian
// municipality's name; CD_EX and CD_PAIS are filled only abroad, CD_MUNICIP only in Brazil.
// Columns of the other case keep what the record was created with.
void PreencherEndereco(TRegistroTXT &registro, const Endereco &endereco)
{
    const bool exterior = endereco.GetTipoEndereco() == Endereco::NoExterior;
    registro.ObterCampo("TIP_LOGRA").SetConteudo(exterior ? std::string() : endereco.GetTipoLogradouro());
    registro.ObterCampo("NM_LOGRA").SetConteudo(endereco.GetLogradouro());
    registro.ObterCampo("NR_NUMERO").SetConteudo(endereco.GetNumero());
    registro.ObterCampo("NM_COMPLEM").SetConteudo(endereco.GetComplemento());
    registro.ObterCampo("NM_BAIRRO").SetConteudo(endereco.GetBairro());
    registro.ObterCampo("NR_CEP").SetConteudo(endereco.GetCEP());
    if (exterior) {
        registro.ObterCampo("NM_MUNICIP").SetConteudo(endereco.GetCidade());
        // This marker is what LerMunicipioOuExterior looks for. Without it the foreign city would
        // be read back as a municipality in Brazil.
        registro.ObterCampo("SG_UF").SetConteudo(UFExterior);
        registro.ObterCampo("CD_EX").SetConteudo(endereco.GetCodigoExterior());
        registro.ObterCampo("CD_PAIS").SetConteudo(endereco.GetCodigoPais());
    } else {
        // The description decides whether the code is used: code 1234 with an empty description
        // goes out as 0000, while with a description it goes out unchanged.
        const ElementoTabela &municipio = endereco.GetMunicipio();
        // A municipality never looked up in the table has no description: its code is not trusted.
        registro.ObterCampo("CD_MUNICIP")
            .SetConteudo(municipio.GetDescricao().empty() ? "0000" : municipio.GetCodigo());
        registro.ObterCampo("NM_MUNICIP").SetConteudo(municipio.GetDescricao());
        registro.ObterCampo("SG_UF").SetConteudo(endereco.GetUF().GetCodigo());
    }
    registro.ObterCampo("FILLER").SetConteudo(" ");
    registro.ObterCampo("NR_DDD_TELEFONE").SetConteudo(endereco.GetDDDFone());
    registro.ObterCampo("NR_TELEFONE").SetConteudo(endereco.GetNumeroFone());
}

// The occupation and its nature go out as codes only, so their descriptions cannot be recovered
// from this record.
void PreencherPessoais(TRegistroTXT &registro, const Contribuinte &contribuinte)
{
    registro.ObterCampo("DT_NASCIM").SetConteudoData(contribuinte.GetDataNascimento());
    registro.ObterCampo("NR_TITELEITOR").SetConteudo(contribuinte.GetTituloEleitoral());
    registro.ObterCampo("CD_OCUP").SetConteudo(contribuinte.GetOcupacaoPrincipal().GetCodigo());
    registro.ObterCampo("CD_NATUR").SetConteudo(contribuinte.GetNaturezaOcupacao().GetCodigo());
}

// Takes a declaration it can change, because computing the quotas may alter their number.
// IN_COMPLETA and IN_GERADO are written here, but LerDadosDeclaracao does not read them back.
void PreencherRespostas(TRegistroTXT &registro, Declaracao &declaracao)
{
    // The quota computation drops the quotas of a declaration with tax to refund.
    declaracao.CalcularValorQuota();
    // Must follow CalcularValorQuota. Read earlier, the number could still include quotas that the
    // computation removes.
    registro.ObterCampo("NR_QUOTAS").SetConteudoInteiro(declaracao.GetNumeroQuotas());
    registro.ObterCampo("IN_COMPLETA").SetConteudoBooleano(declaracao.GetCompleta());
    registro.ObterCampo("IN_RETIFICADORA").SetConteudoLogico(declaracao.GetRetificadora());
    registro.ObterCampo("IN_GERADO").SetConteudoBooleano(declaracao.GetGerada());
    registro.ObterCampo("IN_ENDERECO").SetConteudoLogico(declaracao.GetMudancaEndereco());
    // The previous receipt belongs to a rectifying declaration alone; otherwise the column keeps
    // its initial content. LerDadosDeclaracao reads the number under the same condition.
    if (declaracao.GetRetificadora() == 1)
        registro.ObterCampo("NR_RECIBO_ORIG").SetConteudo(declaracao.GetNumeroReciboDeclaracaoAnterior());
}

void PreencherBanco(TRegistroTXT &registro, const InformacoesBancarias &banco)
{
    registro.ObterCampo("NR_BANCO").SetConteudo(banco.GetCodigoBanco());
    registro.ObterCampo("NR_AGENCIA").SetConteudo(banco.GetCodigoAgencia());
    registro.ObterCampo("NR_DV_AGENCIA").SetConteudo(banco.GetDVAgencia());
    registro.ObterCampo("NR_CONTA").SetConteudo(banco.GetContaCorrente());
    registro.ObterCampo("NR_DV_CONTA").SetConteudo(banco.GetDVContaCorrente());
    registro.ObterCampo("IN_DEB_AUTO").SetConteudoBooleano(banco.GetDebitoAutomatico());
}

// The columns common to both models are written first, then the tax columns of the model the
// spouse used. LerConjuge makes the same choice from IN_TIPO, so the two must change together.
void PreencherConjuge(TRegistroTXT &registro, const Conjuge &conjuge)
{
    // Compared with 1 because the answer is not a plain bool; any other value takes the branch of
    // the complete model.
    const bool simplificada = conjuge.GetEhSimplificada() == 1;
    registro.ObterCampo("NR_CONJ").SetConteudo(conjuge.GetCPF());
    registro.ObterCampo("IN_TIPO").SetConteudo(
        TClasseStr::ConverterLogicoParaSN(conjuge.GetEhSimplificada()));
    registro.ObterCampo("BENS_COMUNS").SetConteudo(" ");
    // The amounts are handed over as functions, not as numbers already fetched. They capture
    // conjuge by reference and so must not be kept beyond this call. VR_TOTALCONJ is computed and
    // LerConjuge does not read it back.
    ValoresRegistroTXT::Escrever(registro,
                                 {Valor("VR_BASE", [&] { return conjuge.GetBaseCalculo(); }),
                                  Valor("VR_ISENTO_C", [&] { return conjuge.GetRendIsentos(); }),
                                  Valor("VR_EXCLUSIVO_C", [&] { return conjuge.GetRendTribExclusiva(); }),
                                  Valor("VR_TOTALCONJ", [&] { return conjuge.CalcularResultado(); })});
    // The spouse's tax withheld goes to the column of the spouse's model.
    if (simplificada)
        ValoresRegistroTXT::Escrever(registro,
                                     {Valor("VR_RETIDO_S", [&] { return conjuge.GetImpostoRetidoFonte(); }),
                                      Valor("VR_LEAO_S", [&] { return conjuge.GetCarneLeao(); })});
    else
        ValoresRegistroTXT::Escrever(
            registro, {Valor("VR_IMPOSTO_C", [&] { return conjuge.GetImpostoRetidoFonte(); })});
}

// True when at least one of name, address and CPF is filled, so an executor with a name alone
// counts.
bool InventarianteInformado(const Inventariante *inventariante)
{
    // The null test has to stay first: && then skips the getters when there is no executor.
    // GerarRegistroInventariante relies on this to use the pointer afterwards.
    return inventariante
        && !(inventariante->GetNomeInventariante().empty() && inventariante->GetEndInventariante().empty()
             && inventariante->GetCPFInventariante().empty());
}

// ---- readers

ElementoTabela ComCodigo(ElementoTabela elemento, const std::string &codigo)
{
    // The parameter is a copy, so the caller's element is untouched until the result is passed to
    // a setter. Only the code changes; a description already in the element stays.
    elemento.SetCodigo(codigo);
    return elemento;
}

// Returns a reference into the record, not a copy, so it is valid only while the record lives and
// its field is unchanged.
const std::string &Conteudo(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudo();
}

void LerPessoais(const TRegistroTXT &registro, Contribuinte &contribuinte)
{
    contribuinte.SetTituloEleitoral(Conteudo(registro, "NR_TITELEITOR"));
    contribuinte.SetDataNascimento(registro.ObterCampo("DT_NASCIM").GetConteudoData());
    contribuinte.SetNaturezaOcupacao(
        ComCodigo(contribuinte.GetNaturezaOcupacao(), Conteudo(registro, "CD_NATUR")));
    contribuinte.SetOcupacaoPrincipal(
        ComCodigo(contribuinte.GetOcupacaoPrincipal(), Conteudo(registro, "CD_OCUP")));
}

// The municipality of an address in Brazil, or the codes and city of one abroad. A file whose
// address part cannot be read still gives the rest of the declarant.
void LerMunicipioOuExterior(const TRegistroTXT &registro, Endereco &endereco)
{
    // What was set before a failure stays set. If CD_PAIS is refused, the address is already
    // marked as abroad and has its CD_EX, but the city is not filled.
    try {
        // Upper-casing the column first makes "ex" count as abroad too. Any other content, a blank
        // one included, is taken as an address in Brazil.
        if (Texto::Maiusculas(Conteudo(registro, "SG_UF")) != UFExterior) {
            ElementoTabela municipio = ComCodigo(endereco.GetMunicipio(), Conteudo(registro, "CD_MUNICIP"));
            // The name matters beyond display: PreencherEndereco writes 0000 for a municipality
            // without a description, so leaving it out here would lose the code the next time the
            // declaration is written.
            municipio.SetDescricao(Conteudo(registro, "NM_MUNICIP"));
            endereco.SetMunicipio(municipio);
        } else {
            endereco.SetTipoEndereco(Endereco::NoExterior);
            endereco.SetCodigoExterior(Conteudo(registro, "CD_EX"));
            endereco.SetCodigoPais(Conteudo(registro, "CD_PAIS"));
            endereco.SetCidade(Conteudo(registro, "NM_MUNICIP"));
        }
    } catch (const std::exception &) {
    }
}

// Reads the columns common to both address types. It expects the address type to be settled
// already and catches nothing, so a refused value here reaches the caller, unlike in
// LerMunicipioOuExterior.
void LerEndereco(const TRegistroTXT &registro, Endereco &endereco)
{
    endereco.SetTipoLogradouro(Conteudo(registro, "TIP_LOGRA"));
    endereco.SetLogradouro(Conteudo(registro, "NM_LOGRA"));
    endereco.SetNumero(Conteudo(registro, "NR_NUMERO"));
    endereco.SetBairro(Conteudo(registro, "NM_BAIRRO"));
    endereco.SetComplemento(Conteudo(registro, "NM_COMPLEM"));
    endereco.SetCEP(Conteudo(registro, "NR_CEP"));
    // For an address abroad this stores the marker EX as the code of the UF.
    endereco.SetUF(ComCodigo(endereco.GetUF(), Conteudo(registro, "SG_UF")));
    endereco.SetDDDFone(Conteudo(registro, "NR_DDD_TELEFONE"));
    endereco.SetNumeroFone(Conteudo(registro, "NR_TELEFONE"));
}

void LerDeclarante(const TRegistroTXT &registro, Contribuinte &contribuinte)
{
    // Personal data goes first, so it is already in place if a later address column throws.
    LerPessoais(registro, contribuinte);
    // Whether the address is abroad decides how long a postal code may be, so it is known first.
    LerMunicipioOuExterior(registro, contribuinte.GetEndereco());
    LerEndereco(registro, contribuinte.GetEndereco());
}

// A record written without the executor's CPF holds zeros in its numeric columns: that is no CPF.
std::string CPFInventariante(const TRegistroTXT &registro)
{
    // Empty content and content made only of zeros both become an empty string: "00000000000"
    // gives "". One other digit is enough to keep the text whole, leading zeros included. Zeros
    // let through here would make InventarianteInformado treat the executor as filled in.
    const std::string &cpf = Conteudo(registro, "NR_INVENT");
    return cpf.find_first_not_of('0') == std::string::npos ? std::string() : cpf;
}

} // namespace

// Builds the single declarant record, with one helper per group of columns. The call to
// PreencherRespostas recomputes the quotas, so generating this record can change the declaration
// itself.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistroContribuinte(Declaracao &declaracao)
{
    const Contribuinte &contribuinte = ObterContribuinte(declaracao);
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoContribuinte);
    registro->ObterCampo("NM_NOME").SetConteudo(declaracao.GetNome());
    PreencherEndereco(*registro, contribuinte.GetEndereco());
    PreencherPessoais(*registro, contribuinte);
    PreencherRespostas(*registro, declaracao);
    PreencherBanco(*registro, declaracao.GetInformacoesBancarias());
    registro->ObterCampo("NR_FONTE_PRINCIPAL").SetConteudo(declaracao.ObterFontePagadoraMaior());
    // Only the leading part of the receipt number, without its check digits, is written.
    // LerDadosDeclaracao recognises that length and generates the digits again.
    registro->ObterCampo("NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR")
        .SetConteudo(Texto::Copiar(declaracao.GetNumeroReciboUltimaDeclaracao(), 0, TamanhoReciboSemDigitos));
    return ListaCom(std::move(registro));
}

// The record is produced even when there is no spouse, with its columns left as created. The
// executor's record below works differently and is left out altogether.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistroConjuge(Declaracao &declaracao)
{
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoConjuge, true);
    if (const Conjuge *conjuge = declaracao.GetConjuge())
        PreencherConjuge(*registro, *conjuge);
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroInventariante(Declaracao &declaracao)
{
    const Inventariante *inventariante = declaracao.GetInventariante();
    // No executor gives an empty list, not a null pointer, so the caller can join it to the others
    // without a special case.
    if (!InventarianteInformado(inventariante))
        return std::make_unique<ListaRegistros>();
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoInventariante, true);
    // Only the exception for an unfilled number is caught; other refusals still reach the caller.
    // Name and address are set after the try, so they are written in both cases. CPFInventariante
    // turns the zeros such a record holds back into an empty CPF.
    try {
        registro->ObterCampo("NR_INVENT").SetConteudo(inventariante->GetCPFInventariante());
    } catch (const ENumericoNaoPreenchido &) {
        // An executor known by name only: the CPF stays out of the line.
    }
    registro->ObterCampo("NM_INVENT").SetConteudo(inventariante->GetNomeInventariante());
    registro->ObterCampo("END_INVENT").SetConteudo(inventariante->GetEndInventariante());
    return ListaCom(std::move(registro));
}

// Fills the person only. The answers and bank data stored in the same record are read separately
// by LerDadosDeclaracao and LerInformacoesBancarias.
void FabricaDeclaracaoCentralTXT::LerContribuinte(const ListaRegistros &registros, Contribuinte &contribuinte)
{
    LerDeclarante(PrimeiroRegistro(registros), contribuinte);
}

void FabricaDeclaracaoCentralTXT::LerContribuinteExercicioAnterior(const ListaRegistros &registros,
                                                                   Contribuinte &contribuinte)
{
    // Last year's record names the fields read here as this year's does.
    LerContribuinte(registros, contribuinte);
}

void FabricaDeclaracaoCentralTXT::LerDadosDeclaracao(const ListaRegistros &registros, Declaracao &declaracao)
{
    const TRegistroTXT &registro = PrimeiroRegistro(registros);
    declaracao.SetMudancaEndereco(registro.ObterCampo("IN_ENDERECO").GetConteudoLogico());
    // The joint-declaration answer is not in the file; a restored declaration is never joint.
    declaracao.SetDeclaracaoConjunta(0);
    // Has to be set before the test below, which asks the declaration and not the record. In the
    // other order, NR_RECIBO_ORIG would be read or skipped according to the old answer.
    declaracao.SetRetificadora(registro.ObterCampo("IN_RETIFICADORA").GetConteudoLogico());
    declaracao.SetNumeroQuotas(registro.ObterCampo("NR_QUOTAS").GetConteudoInteiro());
    if (declaracao.GetRetificadora() == 1)
        declaracao.SetNumeroReciboDeclaracaoAnterior(Conteudo(registro, "NR_RECIBO_ORIG"));
    // Trimmed before measuring, because padding would count in the length that decides how the
    // number is treated.
    const std::string recibo = Texto::Aparar(Conteudo(registro, "NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR"));
    // A number of exactly the length without check digits is completed by GerarNumero. Any other
    // length, the empty string included, is stored as read.
    declaracao.SetNumeroReciboUltimaDeclaracao(Texto::Comprimento(recibo) == TamanhoReciboSemDigitos
                                                   ? ClasseNumeroRecibo::GerarNumero(recibo)
                                                   : recibo);
}

void FabricaDeclaracaoCentralTXT::LerInformacoesBancarias(const ListaRegistros &registros,
                                                          Declaracao &declaracao)
{
    const TRegistroTXT &registro = PrimeiroRegistro(registros);
    // A reference into the declaration: the setters below act on it directly, so nothing has to be
    // stored back.
    InformacoesBancarias &banco = declaracao.GetInformacoesBancarias();
    banco.SetDebitoAutomatico(registro.ObterCampo("IN_DEB_AUTO").GetConteudoBooleano());
    banco.SetCodigoBanco(Conteudo(registro, "NR_BANCO"));
    banco.SetCodigoAgencia(Conteudo(registro, "NR_AGENCIA"));
    banco.SetDVAgencia(Conteudo(registro, "NR_DV_AGENCIA"));
    banco.SetContaCorrente(Conteudo(registro, "NR_CONTA"));
    banco.SetDVContaCorrente(Conteudo(registro, "NR_DV_CONTA"));
}

void FabricaDeclaracaoCentralTXT::LerConjuge(const ListaRegistros &registros, Contribuinte &contribuinte)
{
    // With no record, the spouse already in the declarant stays as it is; nothing is cleared.
    if (registros.Vazia())
        return;
    const TRegistroTXT &registro = *registros[0];
    Conjuge &conjuge = contribuinte.GetConjuge();
    conjuge.SetCPF(Conteudo(registro, "NR_CONJ"));
    conjuge.SetBaseCalculo(registro.ObterCampo("VR_BASE").GetConteudoDecimal());
    // PreencherConjuge writes BENS_COMUNS blank, so there is no answer to read. The flag is set to
    // 1 whenever a record exists.
    conjuge.SetBensComunsInformados(1);
    // Must come before the branch, which asks the spouse which model applies and so which tax
    // columns hold the values.
    conjuge.SetEhSimplificada(registro.ObterCampo("IN_TIPO").GetConteudoLogico());
    if (conjuge.GetEhSimplificada() == 1) {
        conjuge.SetImpostoRetidoFonte(registro.ObterCampo("VR_RETIDO_S").GetConteudoDecimal());
        conjuge.SetCarneLeao(registro.ObterCampo("VR_LEAO_S").GetConteudoDecimal());
    } else {
        // In the complete model the tax withheld is in its own column and there is none for
        // SetCarneLeao, so that value is not touched here.
        conjuge.SetImpostoRetidoFonte(registro.ObterCampo("VR_IMPOSTO_C").GetConteudoDecimal());
    }
    conjuge.SetRendIsentos(registro.ObterCampo("VR_ISENTO_C").GetConteudoDecimal());
    conjuge.SetRendTribExclusiva(registro.ObterCampo("VR_EXCLUSIVO_C").GetConteudoDecimal());
}

void FabricaDeclaracaoCentralTXT::LerConjugeExercicioAnterior(const ListaRegistros &registros,
                                                              Contribuinte &contribuinte)
{
    // Last year's amounts are not this year's: only who the spouse is carries over.
    if (!registros.Vazia())
        contribuinte.GetConjuge().SetCPF(Conteudo(*registros[0], "NR_CONJ"));
}

void FabricaDeclaracaoCentralTXT::LerInventariante(const ListaRegistros &registros,
                                                   Inventariante &inventariante)
{
    // Without a record, an executor already present keeps its data. Since the writer leaves the
    // record out when nothing was filled in, an empty list is a normal case.
    if (registros.Vazia())
        return;
    const TRegistroTXT &registro = *registros[0];
    inventariante.SetNomeInventariante(Conteudo(registro, "NM_INVENT"));
    inventariante.SetEndInventariante(Conteudo(registro, "END_INVENT"));
    // Goes through CPFInventariante because a record written for an executor known by name holds
    // zeros here, which must not be stored as a number.
    inventariante.SetCPFInventariante(CPFInventariante(registro));
}

void FabricaDeclaracaoCentralTXT::LerInventarianteExercicioAnterior(const ListaRegistros &registros,
                                                                    Inventariante &inventariante)
{
    if (registros.Vazia())
        return;
    const TRegistroTXT &registro = *registros[0];
    // The same three fields as in LerInventariante, but with the CPF first: if its setter throws,
    // name and address have not been changed yet.
    inventariante.SetCPFInventariante(CPFInventariante(registro));
    inventariante.SetNomeInventariante(Conteudo(registro, "NM_INVENT"));
    inventariante.SetEndInventariante(Conteudo(registro, "END_INVENT"));
}

} // namespace zirk
