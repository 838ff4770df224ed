#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/Declaracao.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/FabricaDeclaracaoCentralTXT.h"

namespace zirk {

namespace {

// The receipt names the municipality of an address abroad otherwise than the header does ("9701"):
// both are part of the format.
const std::string MunicipioExterior = "9707";
const std::string UFExterior = "EX";

std::unique_ptr<TRegistroZirkTXT> RegistroDoCpf(const std::string &codigo, const std::string &cpf)
{
    auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, codigo);
    registro->ObterCampo("NR_CPF").SetConteudo(cpf);
    return registro;
}

void Dinheiro(TRegistroTXT &registro, const std::string &campo, double valor)
{
    // The receipt shows what the delivery file computed: cut to cents, never rounded.
    registro.ObterCampo(campo).SetConteudoDecimal(TClasseStr::TruncarDuasCasas(valor));
}

void PreencherEndereco(TRegistroTXT &dr, const Endereco &endereco)
{
    dr.ObterCampo("TIP_LOGRA").SetConteudo(endereco.GetTipoLogradouro());
    dr.ObterCampo("NM_LOGRA").SetConteudo(endereco.GetLogradouro());
    dr.ObterCampo("NR_NUMERO").SetConteudo(endereco.GetNumero());
    dr.ObterCampo("NM_COMPLEM").SetConteudo(endereco.GetComplemento());
    dr.ObterCampo("NM_BAIRRO").SetConteudo(endereco.GetBairro());
    dr.ObterCampo("NR_CEP").SetConteudo(endereco.GetCEP());
    const bool exterior = endereco.GetTipoEndereco() != 0;
    dr.ObterCampo("CD_MUNICIP")
        .SetConteudo(exterior ? MunicipioExterior : endereco.GetMunicipio().GetCodigo());
    dr.ObterCampo("NM_MUNICIP")
        .SetConteudo(exterior ? endereco.GetCidade() : endereco.GetMunicipio().GetDescricao());
    dr.ObterCampo("SG_UF").SetConteudo(exterior ? UFExterior : endereco.GetUF().GetCodigo());
    dr.ObterCampo("NR_DDD_TELEFONE").SetConteudo(endereco.GetDDDFone());
    dr.ObterCampo("NR_TELEFONE").SetConteudo(endereco.GetNumeroFone());
}

void PreencherImposto(TRegistroTXT &dr, Declaracao &declaracao)
{
    Dinheiro(dr, "VR_TOTTRIB", declaracao.CalcularTotalRendimentosTributaveis());
    Dinheiro(dr, "VR_IMPDEV", declaracao.CalcularImpostoDevido());
    const double saldo = declaracao.CalcularSaldoImposto();
    Dinheiro(dr, "VR_IMPREST", saldo < 0 ? -saldo : 0);
    Dinheiro(dr, "VR_IMPPAGAR", saldo > 0 ? saldo : 0);
    // The quota's computation is what drops the quotas of a declaration with tax to refund.
    const double quota = declaracao.CalcularValorQuota();
    dr.ObterCampo("NR_QUOTAS").SetConteudoInteiro(declaracao.GetNumeroQuotas());
    Dinheiro(dr, "VR_QUOTA", quota);
}

void PreencherBanco(TRegistroTXT &dr, const InformacoesBancarias &banco)
{
    dr.ObterCampo("NR_BANCO").SetConteudo(banco.GetCodigoBanco());
    dr.ObterCampo("NR_AGENCIA ").SetConteudo(banco.GetCodigoAgencia());
    dr.ObterCampo("NR_DV_AGENCIA").SetConteudo(banco.GetDVAgencia());
    dr.ObterCampo("NR_CONTA").SetConteudo(banco.GetContaCorrente());
    dr.ObterCampo("NR_DV_CONTA").SetConteudo(banco.GetDVContaCorrente());
}

std::unique_ptr<TRegistroZirkTXT> RegistroDR(Declaracao &declaracao)
{
    const Contribuinte *contribuinte = declaracao.GetContribuinte();
    if (!contribuinte)
        throw EInvalido("Contribuinte da declaração não encontrado.");
    auto dr = RegistroDoCpf("DR", declaracao.GetCPF());
    dr->ObterCampo("IN_COMPLETA").SetConteudoBooleano(declaracao.GetCompleta());
    dr->ObterCampo("NM_NOME ").SetConteudo(declaracao.GetNome());
    PreencherEndereco(*dr, contribuinte->GetEndereco());
    dr->ObterCampo("IN_RETIFICADORA")
        .SetConteudo(TClasseStr::ConverterLogicoParaSN(declaracao.GetRetificadora()));
    PreencherImposto(*dr, declaracao);
    PreencherBanco(*dr, declaracao.GetInformacoesBancarias());
    Dinheiro(*dr, "VR_GCIMPOSTOPAGO", declaracao.ObterImpostoPagoGanhosCapital());
    Dinheiro(*dr, "VR_VCMOEDAEST", declaracao.ObterImpostoEspecieVariacaoCambial());
    return dr;
}

} // namespace

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao &declaracao)
{
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(RegistroDoCpf("HR", declaracao.GetCPF()));
    lista->Adicionar(RegistroDR(declaracao));
    lista->Adicionar(RegistroDoCpf("R9", declaracao.GetCPF()));
    return lista;
}

} // namespace zirk
