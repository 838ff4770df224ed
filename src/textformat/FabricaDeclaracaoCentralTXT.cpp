/*
 * Builds the header record of a declaration file from an open declaration and, in the other
 * direction, reads a declaration's key and last year's receipt from header records. Writing has
 * two stages: the declaration, its computed results and the running system's version are gathered
 * into a DadosCabecalho, then three fill steps turn that plain data into the named fields of one
 * record. Flags, result codes and dependant slots are derived from the gathered data alone, so a
 * header can also be built without a declaration. Reading uses the first record of the list and
 * raises an exception for an empty list or an invalid CPF before a key exists.
 */
#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/LayoutsZirk.h"
#include "textformat/ProvedorSistemaOperacionalLocal.h"

#include <algorithm>
#include <array>

namespace zirk {

namespace {

// Version 4.10 with service text " A" gives "Windows 98 SE", and 4.0 with " B" or " C" gives
// "Windows 95 OSR2". A text shorter than two characters counts as no edition, which keeps the
// index inside the string.
std::string NomeWindows9x(const VersaoSistemaOperacional &versao)
{
    // The service text's second character marks the later editions of the same version.
    const char edicao = versao.servico.size() > 1 ? versao.servico[1] : '\0';
    // The minor number names an edition only under major version 4; under another major the same
    // minor would give a wrong name, so the result is empty.
    if (versao.maior != 4)
        return "";
    switch (versao.menor) {
    case 0:
        return std::string("Windows 95") + (edicao == 'C' || edicao == 'B' ? " OSR2" : "");
    case 10:
        return std::string("Windows 98") + (edicao == 'A' ? " SE" : "");
    case 90:
        return "Windows ME";
    default:
        return "";
    }
}

std::string NomeWindowsNT(const VersaoSistemaOperacional &versao)
{
    // The minor number plays no part here, so 3.51 and 4.0 share one name.
    if (versao.maior <= 4)
        return "Windows NT";
    if (versao.maior != 5)
        return "";
    switch (versao.menor) {
    case 0:
        return "Windows 2000";
    case 1:
        return "Windows XP";
    case 2:
        return "Windows .NET Server";
    default:
        return "";
    }
}

const std::string VersaoPrograma = "1.00";
constexpr int CodigoVelixa = 1700;

// 1 to pay, 3 to pay by automatic debit, 2 to refund, 0 for a balance of exactly zero.
int ResultadoImposto(const DadosCabecalho &dados)
{
    // The automatic debit matters only when there is something to pay: a balance of -50 gives 2
    // whether or not the debit is set.
    if (dados.saldo > 0)
        return dados.debitoAutomatico ? 3 : 1;
    return dados.saldo < 0 ? 2 : 0;
}

// Whether last year's receipt was given and is a receipt at all; a rectifying declaration is tied
// to this year's instead.
int Seguranca(const DadosCabecalho &dados)
{
    // This test comes first so that a rectifying declaration gives 0 without last year's receipt
    // being checked, even if that receipt is valid.
    if (dados.retificadora == 1)
        return 0;
    // The check reports a bad receipt by throwing, so an exception is an ordinary answer here and
    // must not leave the function: 2 when the check passes, 1 when it throws.
    try {
        ClasseNumeroRecibo::Validar(dados.reciboUltimaDeclaracao);
        return 2;
    } catch (const std::exception &) {
        return 1;
    }
}

// The result is a sum of independent bits: 1 tax withheld at source, 2 carnê-leão, 4 complementary
// tax, 8 deductible tax paid abroad, 16 the retidoFonteLei11033 amount. With tax withheld and
// carnê-leão alone, the complete model gives 1 + 2 = 3 and the simplified one 1 + 2 + 4 = 7.
int ImpostoPago(const DadosCabecalho &dados)
{
    const bool carneLeao = dados.carneLeaoTitular > 0 || dados.carneLeaoDependentes > 0;
    int flags = 0;
    if (dados.retidoFonteTitular > 0 || dados.retidoFonteDependentes > 0)
        flags += 1;
    if (carneLeao)
        flags += 2;
    // The simplified model has no complementary tax of its own: its carnê-leão stands for it.
    if (dados.completa ? dados.impostoComplementar > 0 : carneLeao)
        flags += 4;
    // The model is tested as well as the amount, so the 8 can appear only in a complete
    // declaration.
    if (dados.completa && dados.impostoPagoExteriorDedutivel > 0)
        flags += 8;
    // Both models fill this amount, each from its own computation in LerDadosDoModelo, so the
    // model is not tested here.
    if (dados.retidoFonteLei11033 > 0)
        flags += 16;
    return flags;
}

// The complete model names a dependant in every slot it can: a slot the incomes left empty takes
// the first dependant not named in an earlier slot.
std::array<std::string, 4> DependentesDoCabecalho(const DadosCabecalho &dados)
{
    std::array<std::string, 4> vagas;
    std::copy(std::begin(dados.dependentesMaioresRendimentos), std::end(dados.dependentesMaioresRendimentos),
              vagas.begin());
    // In the simplified model, slots the incomes left empty stay empty.
    if (!dados.completa)
        return vagas;
    // Slots are filled from first to last, so a dependant placed in one is seen when the next is
    // searched. With slots {B, "", "", ""} and dependants A, B, C the result is {B, A, C, ""}: the
    // last slot stays empty once nobody is left.
    for (size_t i = 0; i < vagas.size(); ++i) {
        if (!vagas[i].empty())
            continue;
        // The search stops just before the current slot. As this is also the end of the searched
        // range, getting it back from the search means the CPF is not named yet.
        const auto anteriores = vagas.begin() + static_cast<std::ptrdiff_t>(i);
        for (const std::string &cpf : dados.cpfsDependentes) {
            if (std::find(vagas.begin(), anteriores, cpf) == anteriores) {
                vagas[i] = cpf;
                break;
            }
        }
    }
    return vagas;
}

// What only the complete or the simplified model computes.
void LerDadosDoModelo(Declaracao &declaracao, DadosCabecalho &dados)
{
    // The pointer that is not null selects the model. Fields the chosen branch does not set keep
    // the values they had in DadosCabecalho.
    if (DeclaracaoCompleta *completa = declaracao.Completa()) {
        // The last argument picks the side: false sums the holder's values, true those of the
        // dependants.
        dados.carneLeaoTitular
            = completa->TotalCortado(&CadastroRendimentosPFExterior::CalcularTotalCarneLeao, false);
        dados.carneLeaoDependentes
            = completa->TotalCortado(&CadastroRendimentosPFExterior::CalcularTotalCarneLeao, true);
        dados.impostoComplementar = completa->GetImpostoComplementar();
        dados.impostoPagoExteriorDedutivel = completa->CalcularImpostoPagoExteriorDedutivel();
        dados.retidoFonteLei11033 = completa->CalcularImpostoRetidoFonte();
        dados.beneficiariosDespesaMedica[0]
            = completa->Cadastro<CadastroPagamentos>().ObterBeneficiarioDespesasMedicas(
                completa->GetIdDeclaracao(), false);
        dados.beneficiariosDespesaMedica[1]
            = completa->Cadastro<CadastroPagamentos>().ObterBeneficiarioDespesasMedicas(
                completa->GetIdDeclaracao(), true);
        dados.beneficiarioPensao
            = completa->Cadastro<CadastroPagamentos>().ObterBeneficiarioPensaoAlimenticia(
                completa->GetIdDeclaracao());
    } else if (DeclaracaoSimplificada *simplificada = declaracao.Simplificada()) {
        // The model's one carnê-leão figure goes into the holder's field and the dependants' field
        // is left alone; that is enough for ImpostoPago, which only asks whether either is above
        // zero.
        dados.carneLeaoTitular = simplificada->CalcularCarneLeao();
        dados.retidoFonteLei11033 = simplificada->ObterImpRendFonteLei();
    }
}

// Takes everything the header needs in one pass, so the fill steps never go back to the
// declaration. Tax due and balance come from the computed results passed in, and a declaration
// without a taxpayer ends here with EInvalido.
DadosCabecalho LerDadosCabecalho(Declaracao &declaracao, const CalculosDaDeclaracao &calculos)
{
    DadosCabecalho dados;
    const ProvedorSistemaOperacionalLocal sistema;
    dados.nomeSistema = FabricaDeclaracaoCentralTXT::ObterNomeSistemaOperacional(sistema);
    dados.versaoSistema = FabricaDeclaracaoCentralTXT::ObterVersaoSistemaOperacional(sistema);
    dados.completa = declaracao.GetCompleta();
    dados.retificadora = declaracao.GetRetificadora();
    dados.gerada = declaracao.GetGerada();
    dados.cpf = declaracao.GetCPF();
    dados.nome = declaracao.GetNome();
    const Contribuinte &contribuinte = FabricaDeclaracaoCentralTXT::ObterContribuinte(declaracao);
    const Endereco &endereco = contribuinte.GetEndereco();
    dados.nascimento = contribuinte.GetDataNascimento();
    // Address type 1 is an address abroad; it later replaces both the state and the municipality
    // code with fixed values.
    dados.enderecoExterior = endereco.GetTipoEndereco() == 1;
    dados.uf = endereco.GetUF().GetCodigo();
    dados.municipio = endereco.GetMunicipio().GetCodigo();
    // Kept apart from the code because PreencherSituacao writes the municipality's code only when
    // it has a description.
    dados.municipioComDescricao = !endereco.GetMunicipio().GetDescricao().empty();

    dados.reciboDeclaracaoAnterior = declaracao.GetNumeroReciboDeclaracaoAnterior();
    dados.reciboUltimaDeclaracao = declaracao.GetNumeroReciboUltimaDeclaracao();
    dados.reciboTransmitido = declaracao.GetIdDeclaracao().GetRecibo();
    // The spouse and the executor below may be absent; each CPF field is then left as it was
    // instead of a null pointer being followed.
    if (const Conjuge *conjuge
        = declaracao.Cadastro<CadastroConjuges>().Recuperar(declaracao.GetIdDeclaracao()))
        dados.cpfConjuge = conjuge->GetCPF();
    if (const Inventariante *inventariante
        = declaracao.Cadastro<CadastroInventariantes>().Recuperar(declaracao.GetIdDeclaracao()))
        dados.cpfInventariante = inventariante->GetCPFInventariante();

    dados.obrigatoria = declaracao.VerificarObrigatoriedade();
    dados.impostoDevido = calculos.impostoDevido;
    dados.saldo = calculos.saldo;
    dados.debitoAutomatico = declaracao.GetInformacoesBancarias().GetDebitoAutomatico();

    dados.fontes = declaracao.Cadastro<CadastroRendPJ>().ObterMaioresFontes(declaracao.GetIdDeclaracao());
    dados.dependentesMaioresRendimentos
        = declaracao.Cadastro<CadastroRendPJ>().ObterDependentesMaioresRendimentos(
            declaracao.GetIdDeclaracao());
    // The order asked for here is visible in the file: DependentesDoCabecalho fills empty slots
    // with the first dependants of this list.
    const auto dependentes
        = declaracao.Cadastro<CadastroDependentes>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
    for (int i = 0; i < dependentes->Quantidade(); ++i)
        dados.cpfsDependentes.push_back(dependentes->GetItem(i)->GetCPF());

    dados.retidoFonteTitular
        = declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, false);
    dados.retidoFonteDependentes
        = declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, true);
    // Adds the values that depend on the model; ImpostoPago needs them, so this must run before
    // the header is filled.
    LerDadosDoModelo(declaracao, dados);
    return dados;
}

// Writes the fields that say which program, year and taxpayer the file belongs to, mixing fixed
// values with gathered ones.
void PreencherIdentificacao(TRegistroTXT &cabecalho, const DadosCabecalho &dados)
{
    cabecalho.ObterCampo("SISTEMA").SetConteudo(std::string(LayoutsZirk::NomeSistema));
    cabecalho.ObterCampo("EXERCICIO").SetConteudo("2007");
    cabecalho.ObterCampo("ANO_BASE").SetConteudo("2006");
    cabecalho.ObterCampo("CODIGO_VELIXA").SetConteudoInteiro(CodigoVelixa);
    // Only the value 1 marks a rectifying declaration; any other is written as 0. The same test
    // governs the receipt field and IN_SEGURANCA, so the three must change together.
    cabecalho.ObterCampo("IN_RETIFICADORA").SetConteudoInteiro(dados.retificadora == 1 ? 1 : 0);
    cabecalho.ObterCampo("NR_CPF").SetConteudo(dados.cpf);
    cabecalho.ObterCampo("FILLER1").SetConteudo("   ");
    cabecalho.ObterCampo("TIPO_NI").SetConteudoInteiro(1);
    // The field takes at most three characters, cut after the mask is removed from the version
    // text.
    cabecalho.ObterCampo("NR_VERSAO")
        .SetConteudo(Texto::Copiar(TClasseStr::RetirarMascara(VersaoPrograma), 0, 3));
    cabecalho.ObterCampo("NM_NOME").SetConteudo(dados.nome);
    // An address abroad is written as "EX" whatever state code the address still holds.
    cabecalho.ObterCampo("SG_UF").SetConteudo(dados.enderecoExterior ? "EX" : dados.uf);
    cabecalho.ObterCampo("NR_HASH").SetConteudoInteiro(0);
    cabecalho.ObterCampo("IN_CERTIFICAVEL").SetConteudo("1");
    cabecalho.ObterCampo("DT_NASCIM").SetConteudoData(dados.nascimento);
    cabecalho.ObterCampo("IN_COMPLETA").SetConteudoBooleano(dados.completa);
}

void PreencherSituacao(TRegistroTXT &cabecalho, const DadosCabecalho &dados)
{
    cabecalho.ObterCampo("IN_RESULTADO_IMPOSTO").SetConteudoInteiro(ResultadoImposto(dados));
    cabecalho.ObterCampo("IN_GERADA").SetConteudoBooleano(dados.gerada);
    // Only a rectifying declaration names the receipt it replaces; otherwise the field is not set
    // at all. The copy keeps the first 10 characters, so a 12-character receipt loses its last
    // two.
    if (dados.retificadora == 1)
        cabecalho.ObterCampo("NR_RECIBO_ULTIMA_DEC_EX_ATUAL")
            .SetConteudo(Texto::Copiar(dados.reciboDeclaracaoAnterior, 0,
                                       FabricaDeclaracaoCentralTXT::TamanhoReciboSemDigitos));
    cabecalho.ObterCampo("IN_PLATAFORMAQMZ ").SetConteudo("1");
    cabecalho.ObterCampo("NOME_SO").SetConteudo(dados.nomeSistema);
    cabecalho.ObterCampo("VERSAO_SO").SetConteudo(dados.versaoSistema);
    // Unlike the two receipts cut to 10 characters, this one is written whole, and LerIdDeclaracao
    // puts it back into the key as it stands.
    cabecalho.ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").SetConteudo(dados.reciboTransmitido);
    // A municipality without a description is written as "0000", even if it has a code. An address
    // abroad overrides both cases with "9701".
    const std::string municipio = dados.municipioComDescricao ? dados.municipio : "0000";
    cabecalho.ObterCampo("CD_MUNICIPIO").SetConteudo(dados.enderecoExterior ? "9701" : municipio);
    cabecalho.ObterCampo("NR_CONJ").SetConteudo(dados.cpfConjuge);
    cabecalho.ObterCampo("OBRIGAT_ENTREGA").SetConteudo(dados.obrigatoria ? "1" : "0");
    cabecalho.ObterCampo("VR_IMPDEVIDO").SetConteudoDecimal(dados.impostoDevido);
    // Written for rectifying declarations too, although IN_SEGURANCA does not look at this receipt
    // for them.
    cabecalho.ObterCampo("NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR")
        .SetConteudo(Texto::Copiar(dados.reciboUltimaDeclaracao, 0,
                                   FabricaDeclaracaoCentralTXT::TamanhoReciboSemDigitos));
}

void PreencherClassificacoes(TRegistroTXT &cabecalho, const DadosCabecalho &dados)
{
    // Names and values are paired by position, so the order of this array must follow the ranking
    // in which the sources were gathered.
    const char *fontes[] = {"NR_BASE_FONTE_MAIOR", "NR_BASE_FONTE_DOIS", "NR_BASE_FONTE_TRES"};
    for (size_t i = 0; i < std::size(fontes); ++i)
        cabecalho.ObterCampo(fontes[i]).SetConteudo(dados.fontes[i]);
    const char *dependentes[]
        = {"CPF_DEPE_REND_MAIOR", "CPF_DEPE_REND_DOIS", "CPF_DEPE_REND_TRES", "CPF_DEPE_REND_QUATRO"};
    // The slots are completed here, not while gathering, so data handed straight to GerarHeader
    // gets the same treatment.
    const std::array<std::string, 4> vagas = DependentesDoCabecalho(dados);
    for (size_t i = 0; i < vagas.size(); ++i)
        cabecalho.ObterCampo(dependentes[i]).SetConteudo(vagas[i]);
    // LerDadosDoModelo gathers these three only for the complete model, so the simplified one
    // leaves the fields unset.
    if (dados.completa) {
        cabecalho.ObterCampo("BASE_BENEF_DESP_MED_MAIOR").SetConteudo(dados.beneficiariosDespesaMedica[0]);
        cabecalho.ObterCampo("BASE_BENEF_DESP_MED_DOIS").SetConteudo(dados.beneficiariosDespesaMedica[1]);
        cabecalho.ObterCampo("CPF_DEST_PENSAO_ALIMENT_MAIOR").SetConteudo(dados.beneficiarioPensao);
    }
    cabecalho.ObterCampo("IN_SEGURANCA").SetConteudoInteiro(Seguranca(dados));
    cabecalho.ObterCampo("IN_IMPOSTO_PAGO").SetConteudoInteiro(ImpostoPago(dados));
    cabecalho.ObterCampo("CPF_INVENTARIANTE").SetConteudo(dados.cpfInventariante);
    cabecalho.ObterCampo("FILLER2").SetConteudo("");
    cabecalho.ObterCampo("VERSAOTESTEQMZ").SetConteudo("   ");
}

// Shared by both key readers, so the CPF check cannot be skipped for either year. It runs before
// the key is created: a bad CPF ends the reading with an exception and no half-filled key.
IdDeclaracaoPtr CriarId(const TRegistroTXT &cabecalho)
{
    const std::string &cpf = cabecalho.ObterCampo("NR_CPF").GetConteudo();
    // The key becomes the name of the declaration's folder: a file must not be able to point it
    // anywhere else, nor to a declaration that no taxpayer could have.
    Validador::ValidarCPF(cpf);
    auto id = std::make_shared<IdDeclaracao>(cpf);
    id->SetCPF(cpf);
    id->SetNome(cabecalho.ObterCampo("NM_NOME").GetConteudo());
    return id;
}

} // namespace

std::unique_ptr<TRegistroZirkTXT> FabricaDeclaracaoCentralTXT::CriarRegistro(int tipo,
                                                                             const std::string &codigo)
{
    return std::make_unique<TRegistroZirkTXT>(tipo, codigo);
}

std::unique_ptr<TRegistroZirkTXT>
FabricaDeclaracaoCentralTXT::CriarRegistroOpcional(int tipo, const std::string &codigo, bool opcional)
{
    return std::make_unique<TRegistroZirkTXT>(tipo, codigo, opcional);
}

// Takes ownership of the record and passes it on to the list; the caller's pointer is empty
// afterwards.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::ListaCom(std::unique_ptr<TRegistroTXT> registro)
{
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(registro));
    return lista;
}

// Turns a missing taxpayer into an exception, so callers can use the reference without a null
// check.
Contribuinte &FabricaDeclaracaoCentralTXT::ObterContribuinte(Declaracao &declaracao)
{
    Contribuinte *contribuinte = declaracao.GetContribuinte();
    if (!contribuinte)
        throw EInvalido("Contribuinte da declaração não encontrado.");
    return *contribuinte;
}

// Computes the results itself; the overload below serves a caller that already has them and saves
// a second computation.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(Declaracao &declaracao)
{
    return GerarHeader(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(Declaracao &declaracao,
                                                                         const CalculosDaDeclaracao &calculos)
{
    return GerarHeader(LerDadosCabecalho(declaracao, calculos));
}

// The last stage, where the other two overloads end. The three fill steps write different fields,
// so none overwrites another's.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(const DadosCabecalho &dados)
{
    std::unique_ptr<TRegistroZirkTXT> cabecalho
        = CriarRegistro(DocumentoTXT::TipoDeclaracao, std::string(LayoutsZirk::CodigoCabecalho));
    PreencherIdentificacao(*cabecalho, dados);
    PreencherSituacao(*cabecalho, dados);
    PreencherClassificacoes(*cabecalho, dados);
    return ListaCom(std::move(cabecalho));
}

// The returned reference points into the list, which must outlive its use. The check comes before
// the access because an empty list has no first record.
const TRegistroTXT &FabricaDeclaracaoCentralTXT::PrimeiroRegistro(const ListaRegistros &registros)
{
    if (registros.Vazia())
        throw EInvalido("Arquivo não é declaração ZIRK.\rOperação cancelada.");
    return *registros[0];
}

// The counterpart of GerarHeader for the key: the delivery mark, transmitted receipt, rectifying
// flag and model are read from the same fields it writes.
IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetGerada(cabecalho.ObterCampo("IN_GERADA").GetConteudoBooleano());
    id->SetRecibo(cabecalho.ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").GetConteudo());
    // Only the exact text "1" counts as rectifying; an empty field gives an original declaration.
    const bool retificadora = cabecalho.ObterCampo("IN_RETIFICADORA").GetConteudo() == "1";
    id->SetRetificadora(TClasseStr::ConverterSNParaLogico(retificadora ? "S" : "N"));
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    return id;
}

// Takes only the CPF, name and model from the header. Last year's transmitted receipt and
// rectifying flag are not copied, because they describe the old declaration and not the new one.
IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoExercicioAnterior(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    // Set without reading IN_GERADA, so a file delivered last year does not make the new
    // declaration look delivered.
    id->SetGerada(false);
    return id;
}

// Keeps two failures apart: no version at all gives a text saying so, while a known version
// outside the name tables gives an empty string.
std::string
FabricaDeclaracaoCentralTXT::ObterNomeSistemaOperacional(const IProvedorSistemaOperacional &provedor)
{
    const std::optional<VersaoSistemaOperacional> versao = provedor.ObterVersao();
    if (!versao)
        return "SO não identificado";
    switch (versao->plataforma) {
    case VersaoSistemaOperacional::Plataforma::Win32s:
        return "Win32s on Windows 3.1";
    case VersaoSistemaOperacional::Plataforma::Windows9x:
        return NomeWindows9x(*versao);
    case VersaoSistemaOperacional::Plataforma::WindowsNT:
        return NomeWindowsNT(*versao);
    case VersaoSistemaOperacional::Plataforma::Outra:
        break;
    }
    return "";
}

// The numbers are joined without a separator, so 4.10 gives "410".
std::string
FabricaDeclaracaoCentralTXT::ObterVersaoSistemaOperacional(const IProvedorSistemaOperacional &provedor)
{
    const std::optional<VersaoSistemaOperacional> versao = provedor.ObterVersao();
    return versao
        ? NumeroTexto::InteiroParaTexto(versao->maior) + NumeroTexto::InteiroParaTexto(versao->menor)
        : std::string();
}

void FabricaDeclaracaoCentralTXT::LerReciboExercicioAnterior(const ListaRegistros &registros,
                                                             Declaracao &declaracao)
{
    const std::string hash = PrimeiroRegistro(registros).ObterCampo("NR_HASH").GetConteudo();
    // The declaration is changed last: if the list is empty or the number cannot be generated, the
    // exception leaves its previous receipt in place.
    declaracao.SetNumeroReciboUltimaDeclaracao(ClasseNumeroRecibo::GerarNumero(hash));
}

} // namespace zirk
