#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

namespace zirk {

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

} // namespace zirk
