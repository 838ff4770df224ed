#pragma once

#include "common/model/ContribuinteEmOrdem.h"
#include "facade/IFachadaZirk.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/RendPJ.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <plixor32.h>

#include <fstream>
#include <string>

namespace zirk::teste {

// A first complete declaration stored through the facade, ready to be delivered: the taxpayer in
// order, the identification's questions answered and one income from a legal entity. With 60,000.00 and
// 5,000.00 withheld the complete model owes 5,506.27 (no deductions) and the simplified one 2,435.29: the
// simplified model is better.
inline IdDeclaracao GuardarParaEntrega(IFachadaZirk &fachada, const std::string &cpf,
                                       double rendimentos = 60000, double retido = 5000)
{
    IdDeclaracao id(cpf);
    id.SetCPF(cpf);
    id.SetNome("Ana de Araújo");
    id.SetCompleta(true);
    id.SetRetificadora(0);
    Declaracao *declaracao = fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao->SetDeclaracaoConjunta(0);
    declaracao->SetMudancaEndereco(0);
    *fachada.Registro<CadastroContribuintes>(id).Recuperar() = std::move(*ContribuinteEmOrdem());
    fachada.Registro<CadastroContribuintes>(id).Salvar();
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetCGCCPF("11222333000181");
    rendimento->SetNomeFontePagadora("EMPRESA DE TESTE LTDA");
    rendimento->SetRendimentos(rendimentos);
    rendimento->SetImpostoRetidoFonte(retido);
    fachada.Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
    fachada.Lista<CadastroRendPJ>(id, false).Salvar();
    fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    return id;
}

// The receipt the transmission program leaves beside a delivery file, its lines chained from "0";
// every record names the given CPF. Given the delivery file's hash and the folder of a signing key, its
// "RC" carries the signature of the CPF and the hash, received on 30/04/2007 at 23:59:58: the file's
// own receipt; without them no signature, a receipt of the CPF that is no file's.
inline void EscreverRecibo(const std::string &arquivo, const std::string &cpf, const std::string &hash = "",
                           const std::string &pastaChave = "")
{
    char assinatura[11] = "";
    const int momento[] = {30, 4, 2007, 23, 59, 58};
    if (!pastaChave.empty()) {
        PlixorDefinirPasta(pastaChave.c_str());
        PlixorAssinar(assinatura, ("000" + cpf).c_str(), hash.c_str(), momento[0], momento[1], momento[2],
                      momento[3], momento[4], momento[5]);
    }
    std::string conteudo;
    std::string anterior = "0";
    for (const char *codigo : {"HC", "RC", "TC"}) {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo, codigo);
        registro->ObterCampo("NR_REG").SetConteudo(codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(cpf);
        if (std::string(codigo) == "RC" && !pastaChave.empty()) {
            registro->ObterCampo("ASSINATURA").SetConteudo(assinatura);
            const char *campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
            for (int i = 0; i < 6; ++i)
                registro->ObterCampo(campos[i]).SetConteudoInteiro(momento[i]);
        }
        const std::string linha = registro->GerarLinha();
        const std::string corpo = linha.substr(0, linha.size() - 10);
        anterior = HashAdaptor::NumeroControleEncadeado(corpo, anterior);
        conteudo += corpo + anterior + "\r\n";
    }
    std::ofstream(arquivo, std::ios::binary) << conteudo;
}

} // namespace zirk::teste
