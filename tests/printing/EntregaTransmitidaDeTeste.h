#pragma once

#include "common/PastaTemporaria.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/RendPJ.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>
#include <plixor32.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace zirk::teste {

const std::string Cpf = "11144477735";
const std::string NomeBase = Cpf + "-ZIRK-2007-2006-ORIGI";

// The fields of the "RC" record a test sets, beside the moment of reception.
using CamposRC = std::map<std::string, std::string>;

// A declaration delivered from its own folder: the delivery file written by the delivery repository
// and the receipt the transmission leaves beside it, signed by the signing library for the CPF and the
// delivery file's hash.
class EntregaTransmitidaDeTeste : public ::testing::Test
{
protected:
    EntregaTransmitidaDeTeste()
    {
        // The file names the declarant as the key given to open it does: the name the file holds is the
        // one an opened declaration keeps.
        ambiente.EscreverDeclaracao("A", "ANA DE SOUZA");
        fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
        id.SetNome("ANA DE SOUZA");
        id.SetCPF(Cpf);
        id.SetCompleta(true);

        Contribuinte &c = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
        Endereco &e = c.GetEndereco();
        e.SetTipoLogradouro("RUA");
        e.SetLogradouro("DAS FLORES");
        e.SetNumero("120");
        e.SetComplemento("AP 3");
        e.SetBairro("CENTRO");
        e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
        e.SetUF(ElementoTabela("SP", "SAO PAULO"));
        e.SetCEP("01310100");
        e.SetDDDFone("11");
        e.SetNumeroFone("32345678");
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(60000);
        rendimento->SetImpostoRetidoFonte(5000);
        fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetNumeroQuotas(3);
    }

    std::string Pasta() const { return entregas.Texto(); }

    void GravarEntrega() { EntregaDeclaracao::Gravar(fachada, id, Pasta() + NomeBase + ".DEC"); }

    std::unique_ptr<RepositorioDeclaracaoCentralTXT> Repositorio(const std::string &nome,
                                                                 int tipo = DocumentoTXT::TipoDeclaracao)
    {
        return std::make_unique<RepositorioDeclaracaoCentralTXT>(tipo, Pasta() + nome,
                                                                 DocumentoTXT::Progresso {}, fachada);
    }

    // The receipt as the transmission writes it: header, the signed "RC", an optional fine notice
    // ("NC" with the fields given) and the trailer, each line chained to the one before by its control
    // number.
    void GravarRecibo(const std::string &nome, const CamposRC &campos = {},
                      const std::optional<CamposRC> &multa = std::nullopt)
    {
        const std::string hash = Repositorio(NomeBase + ".DEC")->ObterHash();
        entregas.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
        PlixorDefinirPasta(entregas.Texto().c_str());
        char assinatura[11];
        ASSERT_EQ(PlixorAssinar(assinatura, ("000" + Cpf).c_str(), hash.c_str(), 30, 4, 2007, 23, 59, 58), 1);
        std::string conteudo;
        std::string anterior = "0";
        std::vector<std::string> codigos {"HC", "RC"};
        if (multa)
            codigos.push_back("NC");
        codigos.push_back("TC");
        for (const std::string &codigo : codigos) {
            // A notice that gives nothing but its fiscal-action digit is written with the layout
            // that keeps the rest of the line in blank.
            const bool soAcaoFiscal = codigo == "NC" && multa->size() == multa->count("IN_ACAOFISCAL");
            auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo,
                                                                       soAcaoFiscal ? "NP" : codigo);
            registro->ObterCampo("NR_REG").SetConteudo(codigo);
            if (codigo != "NC")
                registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
            if (codigo == "RC") {
                registro->ObterCampo("ASSINATURA").SetConteudo(assinatura);
                const char *momento[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
                const int valores[] = {30, 4, 2007, 23, 59, 58};
                for (int i = 0; i < 6; ++i)
                    registro->ObterCampo(momento[i]).SetConteudoInteiro(valores[i]);
                for (const auto &[campo, valor] : campos)
                    registro->ObterCampo(campo).SetConteudo(valor);
            }
            if (codigo == "NC")
                for (const auto &[campo, valor] : *multa)
                    registro->ObterCampo(campo).SetConteudo(valor);
            const std::string linha = registro->GerarLinha();
            const std::string corpo = linha.substr(0, linha.size() - 10);
            anterior = HashAdaptor::NumeroControleEncadeado(corpo, anterior);
            conteudo += corpo + anterior + "\r\n";
        }
        entregas.Escrever(nome, conteudo);
    }

    // Rewrites fields of the delivery file's "DR" record, keeping every other line.
    void AlterarDR(const std::map<std::string, std::string> &campos)
    {
        std::istringstream linhas(entregas.Ler(NomeBase + ".DEC"));
        std::string conteudo;
        for (std::string linha; std::getline(linhas, linha);) {
            linha.pop_back(); // the CR
            if (linha.rfind("DR", 0) == 0) {
                auto dr = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, "DR");
                dr->LerLinha(linha);
                for (const auto &[campo, valor] : campos)
                    dr->ObterCampo(campo).SetConteudo(valor);
                dr->DefinirNumeroControle();
                linha = dr->GerarLinha();
            }
            conteudo += linha + "\r\n";
        }
        entregas.Escrever(NomeBase + ".DEC", conteudo);
    }

    TabelasDeTeste tabelas;
    AmbienteDeclaracoes ambiente;
    PastaTemporaria entregas;
    std::shared_ptr<FachadaZirk> fachada;
    IdDeclaracao id {"A"};
};

} // namespace zirk::teste
