#pragma once

#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// A record of the declaration family with the layout the test gives; a field "NR_REG" holds the code.
class RegistroDeTeste : public TRegistroZirkTXT
{
public:
    struct Campo
    {
        std::string nome, tipo;
        bool controle = false;
    };

    RegistroDeTeste(const std::string &codigo, std::vector<Campo> campos)
        : m_campos(std::move(campos))
    {
        DefinirLayout(0, codigo);
    }

    void DefinirLayout(int, const std::string &codigo) override
    {
        IniciarLayout(codigo);
        for (const Campo &campo : m_campos) {
            if (campo.controle)
                AdicionarCampoControle(campo.nome, campo.tipo, true);
            else
                AdicionarCampo(campo.nome, campo.tipo);
            if (campo.nome == "NR_REG")
                ObterCampo("NR_REG").SetConteudo(codigo);
        }
    }

    // The receipt record: the frame around the signature and the moment of reception.
    static RegistroDeTeste Recibo(const std::string &codigo = "RC")
    {
        return RegistroDeTeste(codigo,
                               {{"NR_REG", "C2", true},
                                {"NR_CPF", "C11", true},
                                {"ASSINATURA", "C10"},
                                {"DIAREC", "N2"},
                                {"MESREC", "N2"},
                                {"ANOREC", "N4"},
                                {"HORAREC", "N2"},
                                {"MINREC", "N2"},
                                {"SEGREC", "N2"},
                                {"NR_CONTROLE", "N10", true}});
    }

private:
    std::vector<Campo> m_campos;
};

// One record of the declaration file as a file gives it to a reader: the CPF and the fields named.
inline std::unique_ptr<ListaRegistros>
RegistroLido(const std::string &cpf, const std::string &codigo,
             const std::vector<std::pair<std::string, std::string>> &campos,
             int tipo = DocumentoTXT::TipoDeclaracao)
{
    auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, codigo);
    registro->ObterCampo("NR_CPF").SetConteudo(cpf);
    for (const auto &[campo, valor] : campos)
        registro->ObterCampo(campo).SetConteudo(valor);
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(registro));
    return lista;
}

// A record whose field holds a value no declaration can hold, and the reader that must refuse it.
struct CasoForaDaFaixa
{
    std::string codigo;
    std::string campo;
    std::string valor;
    std::function<void(const ListaRegistros &)> ler;
};

// Each case's record, with its one field out of range and the field its code always needs
// (`camposDoCodigo`), is refused with EInvalido naming the value, the field and the record.
inline void
ConferirForaDaFaixa(const std::string &cpf, const std::vector<CasoForaDaFaixa> &casos,
                    const std::map<std::string, std::pair<std::string, std::string>> &camposDoCodigo = {})
{
    for (const CasoForaDaFaixa &caso : casos) {
        std::vector<std::pair<std::string, std::string>> campos {{caso.campo, caso.valor}};
        if (auto proprio = camposDoCodigo.find(caso.codigo); proprio != camposDoCodigo.end())
            campos.push_back(proprio->second);
        auto registros = RegistroLido(cpf, caso.codigo, campos);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { caso.ler(*registros); }),
                  "Valor " + caso.valor + " fora da faixa no campo " + caso.campo + " do registro "
                      + caso.codigo + ".")
            << caso.codigo << " " << caso.campo;
    }
}

} // namespace zirk::teste
