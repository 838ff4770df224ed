/*
 * Puts the three files of an empty declaration on disk, then fills a declaration through the
 * facade with a large, repeatable load. The two public functions are separate steps joined by the
 * key: one names the folder and files after it, the other passes it to the facade on its calls.
 * The filling helpers make their changes first and save at the end. Values come from loop counters
 * and constants, so two runs give the same data.
 */
#include "DeclaracaoPesada.h"

#include "facade/IFachadaZirk.h"

#include <fstream>

namespace zirk::bench {

namespace {

namespace fs = std::filesystem;

const char *const Cabecalho = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

void PreencherListas(IFachadaZirk &f, const IdDeclaracao &pesada)
{
    // Codes cycle through 11 to 90: i = 79 gives 90 and i = 80 starts again at 11. The index in
    // the text and amounts keeps assets with the same code apart.
    for (int i = 0; i < 1000; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(std::to_string(11 + i % 80));
        bem->SetDiscriminacao("Imóvel residencial na Rua das Flores, " + std::to_string(i)
                              + ", São Paulo - SP");
        bem->SetValorAnoAnterior(1000.5 + i);
        bem->SetValorAnoAtual(2000.25 + i);
        f.IncluirBem(pesada, std::move(bem));
    }
    for (int i = 0; i < 500; ++i) {
        auto pagamento = std::make_unique<Pagamento>("");
        // Odd i gets "09" and even i "10", so each code is on 250 payments.
        pagamento->SetCodigo(i % 2 ? "09" : "10");
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetNome("Hospital Exemplo " + std::to_string(i));
        pagamento->SetValorPago(150.75 + i);
        f.IncluirPagamento(pesada, std::move(pagamento));
    }
    for (int i = 0; i < 100; ++i) {
        auto dependente = std::make_unique<Dependente>("");
        dependente->SetCodigo("21");
        dependente->SetNome("Filho Número " + std::to_string(i));
        f.IncluirDependente(pesada, std::move(dependente));
    }
    // Saving waits until the loops are done, so each list is saved once, not once per item.
    f.SalvarBens(pesada);
    f.SalvarPagamentos(pesada);
    f.SalvarDependentes(pesada);
}

void PreencherMeses(IFachadaZirk &f, const IdDeclaracao &pesada)
{
    for (int mes = 1; mes <= 12; ++mes) {
        f.RecuperarRendaVariavel(pesada)->BuscarPorMes(mes)->GetGCComuns().SetMercVistaAcoes(100 * mes);
        f.RecuperarRendaVariavelPlanilha(pesada)->BuscarPorMes(mes)->SetResutadoLiqMes(10 * mes);
        // The flag selects one of two sheets, and each needs its own Salvar call below.
        for (bool dependentes : {false, true})
            f.RecuperarRendimentosPFExterior(pesada, dependentes)->BuscarPorMes(mes)->SetRendPF(500 + mes);
        f.RecuperarReceitasDespesasAR(pesada)->BuscarPorMes(mes)->SetReceitaBrutaMensal(300 + mes);
        auto especie = Especie();
        especie.SetCPFContribuinte("11144477735");
        f.IncluirVariacaoCambialEspecie(pesada, especie);
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        imovel->SetCPFContribuinte("11144477735");
        imovel->SetNumeroItem(mes);
        f.IncluirBemImovel(pesada, std::move(imovel));
    }
    f.SalvarRendaVariavel(pesada);
    f.SalvarRendaVariavelPlanilha(pesada);
    f.SalvarRendimentosPFExterior(pesada, false);
    f.SalvarRendimentosPFExterior(pesada, true);
    f.SalvarReceitasDespesasAR(pesada);
    f.SalvarVariacaoCambial(pesada);
    f.SalvarBensImoveis(pesada);
}

} // namespace

void EscreverDeclaracaoVazia(const fs::path &dados, const IdDeclaracao &id)
{
    const std::string &chave = id.GetIDDeclaracao();
    // The folder has to come first, as ofstream creates none. Each stream below is a temporary,
    // closed at the end of its statement.
    fs::create_directories(dados / chave);
    std::ofstream(dados / chave / ("DEC" + chave + ".xml"))
        << Cabecalho << "<Declaracao xmlns=\"urn:zirk2007:declaracao\"><IdDeclaracao IDDeclaracao=\"" << chave
        << "\" CPF=\"" << id.GetCPF() << "\" Nome=\"" << id.GetNome()
        << "\" Completa=\"true\"/></Declaracao>";
    std::ofstream(dados / chave / ("GC" + chave + ".xml"))
        << Cabecalho << "<GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>";
    std::ofstream(dados / chave / ("VC" + chave + ".xml"))
        << Cabecalho << "<VariacaoCambial xmlns=\"urn:zirk2007:declaracao\"/>";
}

void PreencherDeclaracaoPesada(IFachadaZirk &fachada, const IdDeclaracao &pesada)
{
    PreencherListas(fachada, pesada);
    PreencherMeses(fachada, pesada);
}

} // namespace zirk::bench
