#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/Excecoes.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"
#include "textformat/ProvedorSistemaOperacionalLocal.h"

namespace zirk {

namespace {

std::shared_ptr<const IProvedorSistemaOperacional> &Provedor()
{
    static std::shared_ptr<const IProvedorSistemaOperacional> provedor
        = std::make_shared<ProvedorSistemaOperacionalLocal>();
    return provedor;
}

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

const TRegistroTXT &FabricaDeclaracaoCentralTXT::PrimeiroRegistro(const ListaRegistros &registros)
{
    if (registros.Vazia())
        throw EInvalido("Arquivo não é declaração ZIRK.\rOperação cancelada.");
    return *registros[0];
}

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::CriarId(const TRegistroTXT &cabecalho)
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

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetGerada(cabecalho.ObterCampo("IN_GERADA").GetConteudoBooleano());
    id->SetRecibo(cabecalho.ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").GetConteudo());
    const bool retificadora = cabecalho.ObterCampo("IN_RETIFICADORA").GetConteudo() == "1";
    id->SetRetificadora(TClasseStr::ConverterSNParaLogico(retificadora ? "S" : "N"));
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    return id;
}

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoExercicioAnterior(const ListaRegistros &registros)
{
    const TRegistroTXT &cabecalho = PrimeiroRegistro(registros);
    IdDeclaracaoPtr id = CriarId(cabecalho);
    id->SetCompleta(cabecalho.ObterCampo("IN_COMPLETA").GetConteudoBooleano());
    id->SetGerada(false);
    return id;
}

std::string FabricaDeclaracaoCentralTXT::ObterNomeSistemaOperacional()
{
    const std::optional<VersaoSistemaOperacional> versao = Provedor()->ObterVersao();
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

std::string FabricaDeclaracaoCentralTXT::ObterVersaoSistemaOperacional()
{
    const std::optional<VersaoSistemaOperacional> versao = Provedor()->ObterVersao();
    return versao
        ? NumeroTexto::InteiroParaTexto(versao->maior) + NumeroTexto::InteiroParaTexto(versao->menor)
        : std::string();
}

void FabricaDeclaracaoCentralTXT::DefinirProvedorSistemaOperacional(
    std::shared_ptr<const IProvedorSistemaOperacional> provedor)
{
    Provedor() = provedor ? std::move(provedor) : std::make_shared<ProvedorSistemaOperacionalLocal>();
}

} // namespace zirk
