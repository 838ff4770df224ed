#include "Tipista.h"

#include "DigitacaoDeGrade.h"
#include "DigitacaoDeLista.h"
#include "DigitacaoDeRegistro.h"
#include "Sorteio.h"

#include <algorithm>

namespace zirk::caixapreta {

SessaoDigitada Tipista::Sortear(const FichaDoTipista &ficha, uint64_t semente)
{
    Sorteio sorteio(semente);
    SessaoDigitada sessao;
    switch (ficha.forma) {
    case FichaDoTipista::Forma::Lista:
        sessao.esperado = DigitacaoDeLista(ficha, sorteio, sessao.roteiro).Digitar();
        break;
    case FichaDoTipista::Forma::Registro:
        sessao.esperado = DigitacaoDeRegistro(ficha, sorteio, sessao.roteiro).Digitar();
        break;
    case FichaDoTipista::Forma::Grade:
        sessao.esperado = DigitacaoDeGrade(ficha, sorteio, sessao.roteiro).Digitar();
        break;
    }
    return sessao;
}

std::string Tipista::Gravado(TipoDeCampo tipo, const std::string &digitado)
{
    switch (tipo) {
    case TipoDeCampo::Moeda:
        return ValorGravado(digitado);
    case TipoDeCampo::Numero: {
        std::string digitos = digitado;
        std::erase_if(digitos, [](char c) { return c < '0' || c > '9'; });
        return digitos;
    }
    case TipoDeCampo::Data:
        return digitado.size() == 8
            ? digitado.substr(0, 2) + "/" + digitado.substr(2, 2) + "/" + digitado.substr(4)
            : digitado;
    default:
        return digitado;
    }
}

ConteudoEsperado Tipista::Conteudo(const FichaDoTipista &ficha, const std::vector<Valores> &itens,
                                   bool emOrdem)
{
    ConteudoEsperado conteudo {ficha.caminho, ficha.item, emOrdem, {}};
    for (const Valores &item : itens) {
        Atributos atributos;
        for (size_t campo = 0; campo < ficha.campos.size(); ++campo)
            if (!ficha.campos[campo].atributo.empty())
                atributos[ficha.campos[campo].atributo] = Gravado(ficha.campos[campo].tipo, item[campo]);
        conteudo.itens.push_back(atributos);
    }
    return conteudo;
}

} // namespace zirk::caixapreta
