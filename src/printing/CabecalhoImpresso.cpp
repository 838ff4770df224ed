/*
 * Builds the header band of a printed declaration from fixed texts, the given title and the
 * taxpayer's key.
 */
#include "printing/CabecalhoImpresso.h"

#include "model/common/IdDeclaracao.h"

namespace zirk {

using relatorio::Celula;
using relatorio::Linha;

relatorio::Banda CabecalhoImpresso(const IdDeclaracao &id, const std::string &titulo)
{
    // The exercise and the calendar year are separate literals and must change together. The name
    // has a width of 60, and the CPF takes the rest of its line.
    return {
        Linha {Celula::Rotulo("IMPOSTO DE RENDA - PESSOA FÍSICA").Negrito().AteOFim().Centro()},
        Linha {Celula::Rotulo(titulo).Negrito().AteOFim().Centro()},
        Linha {Celula::Rotulo("EXERCÍCIO 2007").AteOFim().Centro()},
        Linha {Celula::Rotulo("Ano-Calendário 2006").AteOFim().Centro()},
        Linha {Celula::Rotulo("NOME:").Negrito(), Celula::Rotulo(id.GetNome()).Largura(60),
               Celula::Rotulo("CPF:").Negrito(), Celula::Rotulo(id.GetCPFFormatado()).AteOFim()}
            .ReguaAbaixo(),
    };
}

} // namespace zirk
