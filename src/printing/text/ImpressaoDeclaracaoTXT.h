#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "printing/common/LinhaDeValor.h"
#include "printing/common/SrVisible.h"
#include "printing/text/ImpTexto.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// Prints a stored declaration in text mode on the line-printer engine, the whole declaration or the
// sections chosen in a selection, in a fixed order, and sends the job to the printer.
class ImpressaoDeclaracaoTXT
{
public:
    static constexpr std::size_t LarguraRotulo = 55;
    // A rule, the title and a rule.
    static constexpr int LinhasDoTitulo = 3;
    // A section, printed from the stored declaration.
    using Secao = void (*)(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);

    // The entry of the print dialog, over the facade it is given (held for this print only); the
    // engine finds the port. Answers whether the printer took the job. The job runs on `execucao` and
    // shows its failures through `mensagens`.
    static bool ImprimirDeclaracaoTexto(ExecucaoImpTexto &execucao, std::shared_ptr<IFachadaZirk> fachada,
                                        const IdDeclaracao &declaracao, const SrVisible *selecao,
                                        const std::string &acentuacao, const TMsgErro &mensagens);

    // The flags of the selection that the sections of one model read, in print order, each section's
    // flags once.
    static std::vector<std::vector<std::string>> BandeirasDasSecoes(bool completa);

    static void DefinirCabecalhoDeclaracao(ImpTexto &imp, const IdDeclaracao &declaracao);
    static void ImprimirIdentificacao(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);

    // Incomes, tax paid and transports. "completa" adds the legal-entity lines of the complete model.
    static void ImprimirRendimentosPJ(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                      bool completa);
    static void ImprimirRendimentosPJDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao, bool completa);
    static void ImprimirRendimentosPF(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    static void ImprimirRendimentosPFDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao);
    static void ImprimirRendimentosIsentos(ImpTexto &imp, IFachadaZirk &fachada,
                                           const IdDeclaracao &declaracao);
    static void ImprimirRendimentosExclusivos(ImpTexto &imp, IFachadaZirk &fachada,
                                              const IdDeclaracao &declaracao);
    static void ImprimirImpostoPago(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    static void ImprimirDemaisRendimentosTitular(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao);
    static void ImprimirDemaisRendimentosDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                     const IdDeclaracao &declaracao);
    static void ImprimirTransportes(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);

    // The lists, the spouse and the estate. The lists are one section each over the list's table
    // (TabelasDasListas), all printed alike: the title, an item after the other and the totals, and
    // nothing, not even the title, for an empty list.
    static const Secao ImprimirDependentes;
    static const Secao ImprimirPagamentos;
    static const Secao ImprimirBens;
    static const Secao ImprimirDividas;
    static const Secao ImprimirDoacoesCampanha;
    static void ImprimirConjuge(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    static void ImprimirEspolio(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    // The summary of each model. Each begins on a new page when something was printed before it, and
    // whatever follows begins on a new page.
    static void ImprimirResumoCompleta(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    static void ImprimirResumoSimplificada(ImpTexto &imp, IFachadaZirk &fachada,
                                           const IdDeclaracao &declaracao);

    // The rural activity of a location (Brasil or Exterior), printed only when it has a property.
    static void ImprimirAtividadeRural(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                       bool exterior);
    static void ImprimirIdentificacaoAR(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                        bool exterior);
    static void ImprimirReceitasDespesasAR(ImpTexto &imp, IFachadaZirk &fachada,
                                           const IdDeclaracao &declaracao);
    static void ImprimirReceitasDespesasExteriorAR(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao);
    static void ImprimirResultadoAR(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                    bool exterior);
    static void ImprimirRebanhoAR(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                  bool exterior);
    static void ImprimirBensAR(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                               bool exterior);
    static void ImprimirDividasAR(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                                  bool exterior);

    // The variable income: the stock-exchange operations and the investment funds, month by month.
    static void ImprimirRendaVariavel(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);
    static void ImprimirRendaVariavelPlanilha(ImpTexto &imp, IFachadaZirk &fachada,
                                              const IdDeclaracao &declaracao);

    // The shared line patterns.
    static void ImprimirRotulo(ImpTexto &imp, const std::string &rotulo, const std::string &valor,
                               std::size_t largura = LarguraRotulo);
    // A label line whose value is money.
    static void ImprimirValor(ImpTexto &imp, const std::string &rotulo, double valor,
                              std::size_t largura = LarguraRotulo);
    // An item written as several texts: each but the last a heading, the last a label line with the
    // money value; some layouts pad those headings to the label width too.
    static void ImprimirItem(ImpTexto &imp, const std::vector<std::string> &textos, double valor,
                             bool cabecalhosPreenchidos = false, std::size_t largura = LarguraRotulo);
    // The lines of a summary or a box of values that the text mode prints, in the table's order; the
    // place of a list prints nothing (the section prints its list itself).
    static void ImprimirTabela(ImpTexto &imp, const TabelaDeValores &tabela,
                               std::size_t largura = LarguraRotulo);
    static void ImprimirBranco(ImpTexto &imp);
    static void ImprimirTitulo(ImpTexto &imp, const std::string &titulo);
};

} // namespace zirk
