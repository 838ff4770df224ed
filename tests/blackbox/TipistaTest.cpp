// A typist who is not the program's author: from a seed it draws a typing session on a sheet, in a
// declaration of either model (the items' codes in any order, some stored before; stored values corrected
// with the editing keys, items deleted by the navigator; values the sheet refuses or warns about, each
// corrected at once; Tab or Enter between the fields at random; Shift+Tab, Escape and the Page keys now
// and then; at times a second declaration typed between two visits of the first), types it at a quick
// person's pace with no pause, answering only the boxes it expects, and then finds in each declaration's
// file exactly what the session meant: every item and no other, in the file's order, every value.
//
// A handful of fixed seeds of each kind of sheet run with the suite; `./zirk.sh tipista N` runs N new ones
// by hand (the variable ZIRK_TIPISTA_SEMENTES names them: "Ficha:semente" or a bare seed, whose sheet it
// draws itself).
#include "Tipista.h"
#include "CaixaPreta.h"
#include "FichasDoTipista.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>

namespace zirk::caixapreta {
namespace {

// A session of the typist: its sheet and its seed, and for a seed kept because its session showed a fault,
// the step of the session that showed it (a pattern of the session's text, Roteiro::Texto), which the
// session must still draw. Where the step leaves a value (the session's text names it, as the file writes
// it: "correcao de Valor pago = 1234,5"), the pattern's first group takes it, and the value must be one
// the files are checked to hold: a step whose value a later step replaces or removes guards nothing.
struct Semente
{
    std::string ficha;
    uint64_t numero = 0;
    const char *guarda = nullptr;
};

void PrintTo(const Semente &semente, std::ostream *saida)
{
    *saida << semente.ficha << ":" << std::to_string(semente.numero);
}

std::string NomeDaSemente(const ::testing::TestParamInfo<Semente> &info)
{
    return info.param.ficha + "_" + std::to_string(info.param.numero);
}

class SessaoDoTipista : public CaixaPreta, public ::testing::WithParamInterface<Semente>
{
protected:
    // Whether a file of the session is to hold the value, in any attribute of any item.
    static bool ValorEsperado(const SessaoDigitada &sessao, const std::string &valor)
    {
        for (const ArquivoEsperado &arquivo : sessao.esperados)
            for (const Atributos &item : arquivo.conteudo.itens)
                for (const auto &[atributo, esperado] : item)
                    if (esperado == valor)
                        return true;
        return false;
    }

    void Executar(const Roteiro &roteiro) { Executar(roteiro.Passos(), 0); }

    // The steps from `inicio` to the end, or to the end of the window whose steps they are; gives the
    // step after the last one typed.
    size_t Executar(const std::vector<PassoDoRoteiro> &passos, size_t inicio)
    {
        for (size_t i = inicio; i < passos.size(); ++i) {
            const PassoDoRoteiro &passo = passos[i];
            switch (passo.tipo) {
            case PassoDoRoteiro::Tipo::AbrirCaixa:
                Caixa(passo.texto, [&] { i = Executar(passos, i + 1); });
                break;
            case PassoDoRoteiro::Tipo::FecharCaixa:
                return i;
            case PassoDoRoteiro::Tipo::Etapa:
                Etapa(passo.texto);
                break;
            case PassoDoRoteiro::Tipo::Texto:
                Digitar(passo.texto);
                break;
            case PassoDoRoteiro::Tipo::Tecla:
                Teclas(passo.texto);
                break;
            case PassoDoRoteiro::Tipo::Copiar:
                CopiadoDeOutroPrograma(passo.texto);
                break;
            case PassoDoRoteiro::Tipo::Arvore:
                ClicarNaArvore();
                break;
            case PassoDoRoteiro::Tipo::NovaDeclaracao:
                CriarDeclaracao(passo.declarante.cpf, passo.declarante.nome, passo.declarante.modelo);
                break;
            case PassoDoRoteiro::Tipo::Caixa:
                Caixa(passo.texto, [&] {
                    for (const std::string &tecla : passo.resposta)
                        Teclas(tecla);
                });
                break;
            }
        }
        return passos.size();
    }
};

// The session is typed whole; the file must then hold what it meant, its boxes having shown as it
// expected them.
TEST_P(SessaoDoTipista, ArquivoGuardaOQueFoiDigitado)
{
    const Semente &semente = GetParam();
    const SessaoDigitada sessao = Tipista::Sortear(FichasDoTipista::PorNome(semente.ficha), semente.numero);
    std::ostringstream relato;
    // The seed written plainly, whatever the locale's grouping of digits.
    const std::string nome = semente.ficha + ":" + std::to_string(semente.numero);
    relato << "The typist's session " << nome << " (again: ./zirk.sh tipista " << nome << "):\n"
           << sessao.roteiro.Texto();
    // Told as it starts, so that a session that passes can be read too.
    std::cout << relato.str();
    SCOPED_TRACE(relato.str());
    // A change of the typist's draws can take from a seed the step it was kept for.
    if (semente.guarda) {
        const std::string texto = sessao.roteiro.Texto();
        std::smatch passo;
        ASSERT_TRUE(std::regex_search(texto, passo, std::regex(semente.guarda)))
            << "the session no longer draws the step the seed was kept for: " << semente.guarda;
        if (passo.size() > 1 && passo[1].matched && passo[1].length() > 0) {
            ASSERT_TRUE(ValorEsperado(sessao, passo[1].str()))
                << "the value the step the seed was kept for leaves, " << passo[1].str()
                << ", is not what the files are to hold";
        }
    }
    CriarDeclaracao(sessao.declarante.cpf, sessao.declarante.nome, sessao.declarante.modelo);
    Executar(sessao.roteiro);
    for (const ArquivoEsperado &arquivo : sessao.esperados) {
        DeclaracaoDoCPF(arquivo.cpf);
        ConferirConteudo(arquivo.conteudo);
    }
}

// The fixed seeds of each kind of sheet. Those that showed a fault of the program before it was mended
// say which, and what the session typed that the program did not take.
const Semente Fixas[] = {
    // The seeds of the typist's first sheets, whose sessions showed the faults of the first round (a
    // code's correction added to the refused code, new items typed over stored ones, corrections after a
    // box lost or added to the value told, Enter's keys reaching another field, the herd's thousands
    // points); they type their sheets as the typist draws them now.
    {"Dividas", 1},
    {"Dividas", 1816566635703612712},
    {"Dividas", 15007146824554656160U},
    {"Pagamentos", 1},
    {"Pagamentos", 2},
    {"Pagamentos", 5},
    {"RendimentosPJ", 1,
     R"(\[recusado e saida pel(?:o comando|a arvore) em CNPJ/CPF da fonte pagadora, fica ([^\]]*)\])"},
    {"RendimentosPJ", 2},
    {"RendimentosPJ", 1396784302112188330},
    {"Isentos", 32},
    {"Isentos", 1},
    {"ImpostoPago", 15},
    {"ImpostoPago", 116941899971427604},
    {"Bens", 3},
    {"Dependentes", 366380776},
    {"Exclusivos", 1},
    {"RendimentosPF", 1},
    {"RendimentosPF", 34},
    {"ReceitasRurais", 1},
    {"Rebanho", 1},
    {"Rebanho", 2},
    // Corrections of stored values. A payment's amount corrected by Home and Delete: Delete removed
    // nothing, and the digit typed next was added before the amount. (Seed 103 drew it until a wrong
    // beneficiary came to be refused rather than taken out.)
    {"Pagamentos", 103},
    {"Pagamentos", 6, R"(\[correcao de Valor pago = ([^\]]*)\]\n +Home Delete)"},
    // A line typed over and given up by Escape: the field showed the value it held, the file kept the one
    // typed.
    {"Exclusivos", 101, R"("[0-9.,]+" Escape)"},
    // A property's area typed over and given up by Escape: the same.
    {"ImoveisRuraisExterior", 103, R"(\[correcao de Área \(ha\) = ([^\]]*)\]\n[^\n]*"[0-9.,]+" Escape)"},
    // A stored debt's description typed over after Tab into it: the text typed went before the one held.
    {"Dividas", 103, R"(\[correcao de Discriminação = ([^\]]*)\]\n +"[A-Z ]+")"},
    // A rural debt's amount paid corrected by Home and Delete, and values typed and given up by Escape.
    {"DividasRuraisBrasil", 102, R"(\[correcao de Pagas em 2006 = ([^\]]*)\]\n +Home Delete)"},
    // The record navigator. A source deleted from the navigator, reached by Shift+Tab from the source's
    // name: no key reached it.
    {"RendimentosPJ", 101, R"(\[exclusao pelo navegador\])"},
    // A donation deleted, and the next one's CNPJ typed at once on the navigator: the keys went nowhere,
    // and the next Tab entered the donation shown.
    {"Doacoes", 112, R"(\[novo item depois da exclusao\]\n  \[item novo 1\])"},
    // The spouse's model question of a declaration opened again: Tab entered it on "Sim", not on the
    // answer stored, so that Left answered nothing and the values went one field further each.
    {"Conjuge", 105, R"(\[abrir a primeira declaracao de novo\])"},
    // Another program's copy made while the program had still to take a Ctrl+C typed before it: the
    // program, copying late, took the clipboard back, and the paste that followed gave its own text (a
    // positive amount where "Valor negativo" was expected, whose Enter then reached the next line's box;
    // a CNPJ refused, the field left empty). The typist's own fault: a person copies in another program
    // once the keys typed here have been taken; its copies wait for that now.
    // (Seed 129 drew it with a value the session then typed over, which guarded nothing in the file.)
    {"DemaisRendimentos", 129},
    {"DemaisRendimentos", 6,
     R"(Ctrl\+C\n  \[colagem recusada em 0[1-6][^\],]*, fica ([^\]]*)\]\n +\{copied "-)"},
    // (Seed 110 drew it until a refusal left by a command came to end its visit first.)
    {"Doacoes", 110},
    {"Doacoes", 142, R"(Ctrl\+C[\s\S]*\[colado de outro programa em CNPJ = ([^\]]*)\])"},
    // A dependant's birth date left empty after a paste it refused: the file leaves an empty date out
    // there, where the typist expected the empty date written.
    {"Dependentes", 7431667024597147293U,
     R"(\[colagem recusada em Data de nascimento(?:, fica ([^\]]*))?\]\n +\{copied "[^"]*"\} Ctrl\+V Return)"},
    // A loss larger than the field pasted into a percentage: refused with a beep as too long, where a
    // negative dropped there was told "Valor negativo"; the Return meant for that box went on to the
    // next field. A negative is now told whatever its size, on every way into the field. (Seed
    // 4092086893645338767 drew it until an amount refused over a stored one came to end its visit first.)
    {"ImoveisRuraisBrasil", 4092086893645338834U,
     R"(\[colagem recusada em Participação \(%\)(?:, fica ([^\]]*))?\]\n +\{copied "-[0-9.]{6,})"},
    // An area copied from a field of cents and pasted where one decimal is taken: the typist's own
    // mistake, refused by the field as the same text typed is; amounts are pasted only where their
    // decimals are taken.
    {"ImoveisRuraisBrasil", 7945708300181113690U},
    // A loss copied from a field that takes one, pasted by the typist where none is taken: its own
    // mistake, told as "Valor negativo"; a loss is pasted only where one is taken.
    {"DemaisRendimentos", 6270073594076902744U},
    {"ReceitasRuraisExterior", 5532046934597859248U},
    // The grids' cells: the longest values (a loss of eleven integer digits among them) cut as the cell
    // was visited again, digits thrown away by Escape and the walk gone from the grid's own keys into the
    // months' column, Left and Right moving the caret instead of leaving a cell just typed, values typed
    // around Home, after Delete, and pasted (SorteioDoTipista.SementesDasGradesSorteiamOQueGuardam). The
    // seeds of each grid after the first five also edit stored cells where they stand (Backspace at the
    // end, Home and Delete, Ctrl+Backspace over the decimals and over the text selected whole, a value typed
    // and undone) in a declaration closed and opened again: Ctrl+Backspace over a cell selected whole took
    // away its integer digits and its comma, and the digit typed next made 606 of 600,06.
    {"ReceitasRurais", 557},
    {"Rebanho", 510},
    {"RendimentosPF", 128},
    {"RendaVariavel", 281},
    {"Fundos", 281},
    {"ReceitasRurais", 6},
    {"Rebanho", 10},
    {"RendimentosPF", 19},
    {"RendaVariavel", 27},
    {"Fundos", 8},
    // A value refused over one stored (a number whose check digits are wrong, a bank no bank has, a code
    // no row has), the sheet left at once for another: told once, never stored. The bank's code, the
    // spouse's, the executor's and a dependant's CPF on the legal-entity incomes and a donation's CNPJ
    // were stored as typed; a payment's beneficiary was emptied. Now the refusal holds the sheet, and the
    // value typed right after the box is the field's.
    {"ContaDaRestituicao", 1, R"(\[recusado e saida pel(?:o comando|a arvore) em Banco, fica ([^\]]*)\])"},
    {"Conjuge", 1,
     R"(\[recusado e saida pel(?:o comando|a arvore) em Número do CPF do cônjuge, fica ([^\]]*)\])"},
    // (Drawn anew when the executor's blank name became a refusal, which changed the executor's draws.)
    {"Espolio", 13,
     R"(\[recusado e saida pel(?:o comando|a arvore) em 01. Nº do CPF do inventariante, fica ([^\]]*)\])"},
    {"RendimentosPJDependentes", 2,
     R"(\[recusado e saida pel(?:o comando|a arvore) em CPF do dependente, fica ([^\]]*)\])"},
    {"Pagamentos", 19,
     R"(\[recusado e saida pel(?:o comando|a arvore) em CNPJ/CPF do beneficiário, fica ([^\]]*)\])"},
    {"Doacoes", 2, R"(\[recusado e saida pel(?:o comando|a arvore) em CNPJ, fica ([^\]]*)\])"},
    {"Dependentes", 5, R"(\[recusado e saida pel(?:o comando|a arvore) em Código, fica ([^\]]*)\])"},
    // A session of each other sheet: lists, records, grids and the income-statement wizard.
    {"RendimentosPJDependentes", 101},
    {"Doacoes", 102},
    {"Espolio", 101},
    {"Conjuge", 102},
    {"Identificacao", 101},
    {"ContaDaRestituicao", 101},
    {"Assistente", 101},
    {"DemaisRendimentos", 102},
    {"DemaisRendimentosDependentes", 102},
    {"ImoveisRuraisBrasil", 102},
    {"ImoveisRuraisExterior", 101},
    {"ReceitasRuraisExterior", 102},
    {"ApuracaoRuralBrasil", 101},
    {"ApuracaoRuralExterior", 101},
    {"BensRuraisBrasil", 101},
    {"BensRuraisExterior", 102},
    {"DividasRuraisExterior", 102},
    {"RendaVariavel", 101},
    {"Fundos", 101},
};

INSTANTIATE_TEST_SUITE_P(Fixas, SessaoDoTipista, ::testing::ValuesIn(Fixas), NomeDaSemente);

// The seeds named in ZIRK_TIPISTA_SEMENTES, separated by blanks or commas: "Ficha:semente", or a bare
// seed, which picks its sheet itself.
std::vector<Semente> SementesDoAmbiente()
{
    std::vector<Semente> sementes;
    const char *variavel = std::getenv("ZIRK_TIPISTA_SEMENTES");
    std::string texto = variavel ? variavel : "";
    std::replace(texto.begin(), texto.end(), ',', ' ');
    std::istringstream entrada(texto);
    for (std::string palavra; entrada >> palavra;) {
        const auto doisPontos = palavra.find(':');
        Semente semente;
        semente.numero
            = std::stoull(doisPontos == std::string::npos ? palavra : palavra.substr(doisPontos + 1));
        semente.ficha = doisPontos == std::string::npos ? FichasDoTipista::Sorteada(semente.numero).nome
                                                        : palavra.substr(0, doisPontos);
        sementes.push_back(semente);
    }
    return sementes;
}

INSTANTIATE_TEST_SUITE_P(Novas, SessaoDoTipista, ::testing::ValuesIn(SementesDoAmbiente()), NomeDaSemente);

} // namespace
} // namespace zirk::caixapreta
