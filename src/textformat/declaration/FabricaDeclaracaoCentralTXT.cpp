/*
 * Builds the header record of a declaration file and, in the other direction, turns a file's first
 * record back into a declaration key. For writing, a declaration and its calculated totals are
 * first gathered into a plain DadosCabecalho, and a fixed table of fields then fills the record
 * from that struct alone. The header leaves here with a zero hash, because the hash depends on
 * lines that come later. For reading, the CPF is validated before a key is created, with one
 * reader for this year's file and a shorter one for last year's. The system name and version
 * written in the header come from a provider passed in by the caller.
 */
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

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
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/declaration/ProvedorSistemaOperacionalLocal.h"
#include "textformat/kit/DocumentoTXT.h"

#include <algorithm>
#include <array>

namespace zirk {

namespace {

// Only major version 4 has names here. For instance 4.10 with the service text " A" gives "Windows
// 98 SE", while 4.10 with an empty text gives plain "Windows 98". An unlisted minor version gives
// an empty name, not an error.
std::string NomeWindows9x(const VersaoSistemaOperacional &versao)
{
    // The service text's second character marks the later editions of the same version.
    const char edicao = versao.servico.size() > 1 ? versao.servico[1] : '\0';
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

// The minor version matters only for major version 5: 5.1 gives "Windows XP". Every major version
// up to 4 is "Windows NT" whatever its minor, and one above 5 gives an empty name.
std::string NomeWindowsNT(const VersaoSistemaOperacional &versao)
{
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

// The header takes at most three characters of this after the mask is removed, so a longer version
// number would be cut there.
const std::string VersaoPrograma = "1.00";
constexpr int CodigoVelixa = 1700;

// 1 to pay, 3 to pay by automatic debit, 2 to refund, 0 for a balance of exactly zero.
int ResultadoImposto(const DadosCabecalho &dados)
{
    // Automatic debit counts only when there is something to pay: a balance of 150 with it gives
    // 3, but a balance of -150 with it still gives 2.
    if (dados.saldo > 0)
        return dados.debitoAutomatico ? 3 : 1;
    return dados.saldo < 0 ? 2 : 0;
}

// Whether last year's receipt was given and is a receipt at all; a rectifying declaration is tied
// to this year's instead.
int Seguranca(const DadosCabecalho &dados)
{
    // This test comes first so that a rectifying declaration gets 0 even when last year's receipt
    // is filled in and valid.
    if (dados.retificadora == 1)
        return 0;
    // Validar reports a bad receipt by raising, and the outcome becomes the field's value: 2 when
    // it returns, 1 when it raises. The error stops here, so a missing or mistyped receipt does
    // not keep the header from being made.
    try {
        ClasseNumeroRecibo::Validar(dados.reciboUltimaDeclaracao);
        return 2;
    } catch (const std::exception &) {
        return 1;
    }
}

// Adds one power of two for each kind of tax paid, so that the sum tells exactly which kinds are
// present. A complete declaration with tax withheld at source and deductible tax paid abroad gives
// 1 + 8 = 9. A simplified one with only carnê-leão gives 2 + 4 = 6. A new kind needs the next
// unused power of two.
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
    if (dados.completa && dados.impostoPagoExteriorDedutivel > 0)
        flags += 8;
    // Tested for both models, since LerDadosDoModelo fills this amount from either one.
    if (dados.retidoFonteLei11033 > 0)
        flags += 16;
    return flags;
}

// The complete model names a dependant in every slot it can: a slot the incomes left empty takes
// the first dependant not named in an earlier slot.
std::array<std::string, 4> DependentesDoCabecalho(const DadosCabecalho &dados)
{
    std::array<std::string, 4> vagas;
    // The slots already ranked by income keep their places; the source must hold no more than the
    // four entries that fit in the array.
    std::copy(std::begin(dados.dependentesMaioresRendimentos), std::end(dados.dependentesMaioresRendimentos),
              vagas.begin());
    // The simplified model keeps the ranking as it came, with its gaps.
    if (!dados.completa)
        return vagas;
    for (size_t i = 0; i < vagas.size(); ++i) {
        if (!vagas[i].empty())
            continue;
        const auto anteriores = vagas.begin() + static_cast<std::ptrdiff_t>(i);
        for (const std::string &cpf : dados.cpfsDependentes) {
            // The search covers the slots before this one, including those filled by earlier
            // turns. With slots A, empty, empty, empty and dependants A, B, C, the second slot
            // skips A and takes B, the third takes C, and the fourth stays empty because nobody is
            // left.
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
    // Each accessor yields a null pointer when the declaration is of the other model, so one
    // branch at most runs and the other model's fields keep the values DadosCabecalho started
    // with.
    if (DeclaracaoCompleta *completa = declaracao.Completa()) {
        // The last argument picks whose amounts are added: false for the holder, true for the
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
        // The simplified model gives a single carnê-leão total, kept in the holder's field.
        // ImpostoPago asks only whether either field is above zero, so the dependants' field can
        // stay untouched.
        dados.carneLeaoTitular = simplificada->CalcularCarneLeao();
        dados.retidoFonteLei11033 = simplificada->ObterImpRendFonteLei();
    }
}

// Everything the field table needs is read here, once, so that the table never has to go back to
// the declaration. The calculations must belong to this same declaration, since tax due and
// balance are taken from them unchecked.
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
    // Raises EInvalido when the declaration has no taxpayer, before the address and birth date are
    // read.
    const Contribuinte &contribuinte = FabricaDeclaracaoCentralTXT::ObterContribuinte(declaracao);
    const Endereco &endereco = contribuinte.GetEndereco();
    dados.nascimento = contribuinte.GetDataNascimento();
    dados.enderecoExterior = endereco.GetTipoEndereco() == 1;
    dados.uf = endereco.GetUF().GetCodigo();
    dados.municipio = endereco.GetMunicipio().GetCodigo();
    // Only the presence of a description is kept; it later decides whether the municipality's code
    // is written or replaced by zeros.
    dados.municipioComDescricao = !endereco.GetMunicipio().GetDescricao().empty();

    dados.reciboDeclaracaoAnterior = declaracao.GetNumeroReciboDeclaracaoAnterior();
    dados.reciboUltimaDeclaracao = declaracao.GetNumeroReciboUltimaDeclaracao();
    dados.reciboTransmitido = declaracao.GetIdDeclaracao().GetRecibo();
    // A spouse is optional, as is the inventariante below: without one the CPF stays empty and the
    // header field is written from that.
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
    // Entry order matters: it decides which dependant is the first to take a slot left empty by
    // the incomes.
    const auto dependentes
        = declaracao.Cadastro<CadastroDependentes>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
    for (int i = 0; i < dependentes->Quantidade(); ++i)
        dados.cpfsDependentes.push_back(dependentes->GetItem(i)->GetCPF());

    dados.retidoFonteTitular
        = declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, false);
    dados.retidoFonteDependentes
        = declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, true);
    LerDadosDoModelo(declaracao, dados);
    return dados;
}

// A receipt, without its check digits.
std::string ReciboSemDigitos(const std::string &recibo)
{
    return Texto::Copiar(recibo, 0, FabricaDeclaracaoCentralTXT::TamanhoReciboSemDigitos);
}

// The header: what identifies the file and the declaration, its situation, and the rankings the
// authority classifies it by.
const CamposTXT<DadosCabecalho> &CamposCabecalho()
{
    using C = CampoTXT<DadosCabecalho>;
    using D = DadosCabecalho;
    // Built on the first call and shared by every header after it, so an entry must take its data
    // from the parameter and never capture a particular declaration.
    static const CamposTXT<D> campos {
        C::Fixo("SISTEMA", std::string(LayoutsZirk::NomeSistema)),
        C::Fixo("EXERCICIO", "2007"),
        C::Fixo("ANO_BASE", "2006"),
        C::Inteiro("CODIGO_VELIXA", [](const D &) { return CodigoVelixa; }),
        C::Inteiro("IN_RETIFICADORA", [](const D &d) { return d.retificadora == 1 ? 1 : 0; }),
        C::Texto("NR_CPF", &D::cpf),
        C::Fixo("FILLER1", "   "),
        C::Inteiro("TIPO_NI", [](const D &) { return 1; }),
        C::Fixo("NR_VERSAO", Texto::Copiar(TClasseStr::RetirarMascara(VersaoPrograma), 0, 3)),
        C::Texto("NM_NOME", &D::nome),
        C::Texto("SG_UF", [](const D &d) { return d.enderecoExterior ? std::string("EX") : d.uf; }),
        C::Inteiro("NR_HASH", [](const D &) { return 0; }),
        C::Fixo("IN_CERTIFICAVEL", "1"),
        C::Data("DT_NASCIM", &D::nascimento),
        C::Booleano("IN_COMPLETA", &D::completa),
        // Its situation.
        C::Inteiro("IN_RESULTADO_IMPOSTO", ResultadoImposto),
        C::Booleano("IN_GERADA", &D::gerada),
        C::Texto("NR_RECIBO_ULTIMA_DEC_EX_ATUAL",
                 [](const D &d) { return ReciboSemDigitos(d.reciboDeclaracaoAnterior); })
            .Se([](const D &d) { return d.retificadora == 1; }),
        C::Fixo("IN_PLATAFORMAQMZ ", "1"),
        C::Texto("NOME_SO", &D::nomeSistema),
        C::Texto("VERSAO_SO", &D::versaoSistema),
        C::Texto("NR_RECIBO_DECLARACAO_TRANSMITIDA", &D::reciboTransmitido),
        C::Texto("CD_MUNICIPIO",
                 [](const D &d) {
                     // The address abroad is tested first, so a municipality left over from an
                     // earlier address in the country is not written. The same flag makes the
                     // state field "EX".
                     if (d.enderecoExterior)
                         return std::string("9701");
                     // A code without a description is not written, even when it is filled in.
                     return d.municipioComDescricao ? d.municipio : std::string("0000");
                 }),
        C::Texto("NR_CONJ", &D::cpfConjuge),
        C::Texto("OBRIGAT_ENTREGA", [](const D &d) { return std::string(d.obrigatoria ? "1" : "0"); }),
        C::Decimal("VR_IMPDEVIDO", &D::impostoDevido),
        C::Texto("NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR",
                 [](const D &d) { return ReciboSemDigitos(d.reciboUltimaDeclaracao); }),
        // The rankings.
        C::Texto("NR_BASE_FONTE_MAIOR", [](const D &d) { return d.fontes[0]; }),
        C::Texto("NR_BASE_FONTE_DOIS", [](const D &d) { return d.fontes[1]; }),
        C::Texto("NR_BASE_FONTE_TRES", [](const D &d) { return d.fontes[2]; }),
        C::Texto("CPF_DEPE_REND_MAIOR", [](const D &d) { return DependentesDoCabecalho(d)[0]; }),
        C::Texto("CPF_DEPE_REND_DOIS", [](const D &d) { return DependentesDoCabecalho(d)[1]; }),
        C::Texto("CPF_DEPE_REND_TRES", [](const D &d) { return DependentesDoCabecalho(d)[2]; }),
        C::Texto("CPF_DEPE_REND_QUATRO", [](const D &d) { return DependentesDoCabecalho(d)[3]; }),
        C::Texto("BASE_BENEF_DESP_MED_MAIOR", [](const D &d) { return d.beneficiariosDespesaMedica[0]; })
            .Se(&D::completa),
        C::Texto("BASE_BENEF_DESP_MED_DOIS", [](const D &d) { return d.beneficiariosDespesaMedica[1]; })
            .Se(&D::completa),
        C::Texto("CPF_DEST_PENSAO_ALIMENT_MAIOR", &D::beneficiarioPensao).Se(&D::completa),
        C::Inteiro("IN_SEGURANCA", Seguranca),
        C::Inteiro("IN_IMPOSTO_PAGO", ImpostoPago),
        C::Texto("CPF_INVENTARIANTE", &D::cpfInventariante),
        C::Fixo("FILLER2", ""),
        C::Fixo("VERSAOTESTEQMZ", "   "),
    };
    return campos;
}

// Both readers start here. The key is created only after the CPF passes, so a rejected file leaves
// no key behind.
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

// With `opcional` set, a record that ends up with no content leaves no line when the document
// converts it.
std::unique_ptr<TRegistroZirkTXT>
FabricaDeclaracaoCentralTXT::CriarRegistroOpcional(int tipo, const std::string &codigo, bool opcional)
{
    return std::make_unique<TRegistroZirkTXT>(tipo, codigo, opcional);
}

// Takes over the record, since the document accepts lists even for a single one.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::ListaCom(std::unique_ptr<TRegistroTXT> registro)
{
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(registro));
    return lista;
}

// Turns a missing taxpayer into an error, so callers get a reference and need no null test.
Contribuinte &FabricaDeclaracaoCentralTXT::ObterContribuinte(Declaracao &declaracao)
{
    Contribuinte *contribuinte = declaracao.GetContribuinte();
    if (!contribuinte)
        throw EInvalido("Contribuinte da declaração não encontrado.");
    return *contribuinte;
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(Declaracao &declaracao)
{
    return GerarHeader(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

// For a caller that already has the calculations, which are then not made a second time.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(Declaracao &declaracao,
                                                                         const CalculosDaDeclaracao &calculos)
{
    return GerarHeader(LerDadosCabecalho(declaracao, calculos));
}

// The result is not ready to be stored: once the other lines exist, DocumentoAjusteTXT::GravarHash
// must replace the zero hash and seal the header with its control number.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarHeader(const DadosCabecalho &dados)
{
    std::unique_ptr<TRegistroZirkTXT> cabecalho
        = CriarRegistro(DocumentoTXT::TipoDeclaracao, std::string(LayoutsZirk::CodigoCabecalho));
    GravarCampos(*cabecalho, CamposCabecalho(), dados);
    return ListaCom(std::move(cabecalho));
}

// The reference points into the list, which must outlive it. Only an empty list is refused here;
// the record's code is not looked at.
const TRegistroTXT &FabricaDeclaracaoCentralTXT::PrimeiroRegistro(const ListaRegistros &registros)
{
    if (registros.Vazia())
        throw EInvalido("Arquivo não é declaração ZIRK.\rOperação cancelada.");
    return *registros[0];
}

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetGerada(cabecalho.ObterCampo("IN_GERADA").GetConteudoBooleano());
    id->SetRecibo(cabecalho.ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").GetConteudo());
    // Only an exact "1" makes the declaration a rectifying one; other content, blank included,
    // counts as not rectifying.
    const bool retificadora = cabecalho.ObterCampo("IN_RETIFICADORA").GetConteudo() == "1";
    id->SetRetificadora(TClasseStr::ConverterSNParaLogico(retificadora ? "S" : "N"));
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    return id;
}

// Takes only the CPF, the name and the model from last year's header. Its receipt and rectifying
// mark are not carried over, and the key is marked as not generated whatever the file says.
IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoExercicioAnterior(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    id->SetGerada(false);
    return id;
}

// No version at all gives the "não identificado" text, while a version that was read but is not in
// the tables gives an empty string.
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

// Major and minor are joined with no separator: 5 and 1 give "51", 4 and 10 give "410". Without a
// version the text is empty.
std::string
FabricaDeclaracaoCentralTXT::ObterVersaoSistemaOperacional(const IProvedorSistemaOperacional &provedor)
{
    const std::optional<VersaoSistemaOperacional> versao = provedor.ObterVersao();
    return versao
        ? NumeroTexto::InteiroParaTexto(versao->maior) + NumeroTexto::InteiroParaTexto(versao->menor)
        : std::string();
}

// Last year's receipt number is derived from the hash in that file's header and replaces the one
// the declaration had. Seguranca later validates this number, and the new header carries it
// without its check digits.
void FabricaDeclaracaoCentralTXT::LerReciboExercicioAnterior(const ListaRegistros &registros,
                                                             Declaracao &declaracao)
{
    const std::string hash = PrimeiroRegistro(registros).ObterCampo("NR_HASH").GetConteudo();
    declaracao.SetNumeroReciboUltimaDeclaracao(ClasseNumeroRecibo::GerarNumero(hash));
}

} // namespace zirk
