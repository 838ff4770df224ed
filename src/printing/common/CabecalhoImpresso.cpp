/*
 * Turns the shared header captions into the centred and ruled lines of a report's band.
 */
#include "printing/common/CabecalhoImpresso.h"

#include "printing/common/CabecalhoDaDeclaracao.h"

namespace zirk {

using relatorio::Celula;
using relatorio::Linha;

relatorio::Banda CabecalhoImpresso(const IdDeclaracao &id, const std::string &titulo)
{
    // The value functions refer to the key, and they are called below while it is still alive.
    const CabecalhoDaDeclaracao cabecalho = CabecalhoDaDeclaracao::De(id);
    relatorio::Banda linhas {
        Linha {Celula::Rotulo(cabecalho.imposto.rotulo).Negrito().AteOFim().Centro()},
        Linha {Celula::Rotulo(titulo).Negrito().AteOFim().Centro()},
    };
    // The caption's line break gives two lines here, so the band has five in all.
    for (const std::string &exercicio : cabecalho.exercicio.LinhasNoRelatorio())
        linhas.push_back(Linha {Celula::Rotulo(exercicio).AteOFim().Centro()});
    // Added last because the rule under it closes the header.
    linhas.push_back(Linha {
        Celula::Rotulo(cabecalho.nome.rotulo).Negrito(), Celula::Rotulo(cabecalho.nome.texto()).Largura(60),
        Celula::Rotulo(cabecalho.cpf.rotulo).Negrito(), Celula::Rotulo(cabecalho.cpf.texto()).AteOFim()}
                         .ReguaAbaixo());
    return linhas;
}

} // namespace zirk
