// A typist who is not the program's author: from a seed it draws a typing session on a sheet (the items'
// codes in any order, some stored before; values the sheet refuses or warns about, each corrected at once;
// Tab or Enter between the fields at random; Shift+Tab, Escape and the Page keys now and then), types it
// at a quick person's pace with no pause, answering only the boxes it expects, and then finds in the
// declaration's file exactly what the session meant: every item and no other, every value.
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
#include <sstream>

namespace zirk::caixapreta {
namespace {

// A session of the typist: its sheet and its seed.
struct Semente
{
    std::string ficha;
    uint64_t numero = 0;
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

    // Waits for the declaration's file to hold what the session meant, then holds the boxes shown
    // against those it expected.
    void ConferirConteudo(const ArquivoEsperado &arquivo)
    {
        DeclaracaoDoCPF(arquivo.cpf);
        const ConteudoEsperado &esperado = arquivo.conteudo;
        std::vector<std::string> divergencias;
        std::string xml;
        const bool conferido = EsperarAte(
            [&] {
                xml = Ler(ArquivoDaDeclaracao());
                divergencias = esperado.Divergencias(xml);
                return divergencias.empty();
            },
            std::chrono::seconds(15));
        if (!conferido) {
            std::ostringstream mensagem;
            mensagem << ArquivoDaDeclaracao() << " does not hold what the session typed:\n";
            for (const std::string &divergencia : divergencias)
                mensagem << "  " << divergencia << "\n";
            const std::string caminho = esperado.caminho.empty() ? esperado.item : esperado.caminho;
            mensagem << "The file holds " << caminho << " as:\n"
                     << teste::ElementoComoTexto(xml, caminho) << Situacao();
            ADD_FAILURE() << mensagem.str();
        }
        ConferirCaixas();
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
    CriarDeclaracao(sessao.declarante.cpf, sessao.declarante.nome, sessao.declarante.modelo);
    Executar(sessao.roteiro);
    for (const ArquivoEsperado &arquivo : sessao.esperados)
        ConferirConteudo(arquivo);
}

// The fixed seeds of each kind of sheet. Those that showed a fault of the program before it was mended
// say which, and what the session typed that the program did not take.
const Semente Fixas[] = {
    // Lists. A code refused as its box is left, corrected at once: the correction was added to the code.
    {"Dividas", 1},
    // New debts typed out of their codes' order over stored ones: Tab out of a new debt walked on to the
    // stored one after it by code, whose code and description the next debt's keys typed over.
    {"Dividas", 1816566635703612712},
    // Whole codes the table has not, told as they are typed: the correction was refused by the code's
    // two characters, and the wrong code refused again.
    {"Dividas", 15007146824554656160U},
    // A part not deducted above the amount paid, refused and corrected at once: the correction was lost.
    {"Pagamentos", 1},
    // Enter out of a payment's last field: the next payment's keys went to the search field.
    {"Pagamentos", 2},
    // Payments out of their codes' order after stored ones, and the pension's boxes.
    {"Pagamentos", 5},
    // A CNPJ refused as it is left, corrected at once: the correction was added to it, and refused.
    {"RendimentosPJ", 1},
    // Enter out of a source's last field: the next source's keys went to the navigator and the fields.
    {"RendimentosPJ", 2},
    // Stored sources walked through by Tab and Enter to a new one.
    {"RendimentosPJ", 1396784302112188330},
    // Records. Line 06 above its limit corrected at once (the correction was added to the value told),
    // and line 01 typed over as the sheet is shown again (the value was added to the stored one).
    {"Isentos", 32},
    {"Isentos", 1},
    {"ImpostoPago", 15},
    // Line 02 above its limit left by Tab, and line 03 explaining itself as it is entered: the Return typed
    // at once for line 03's box reached line 03 before the box showed, and walked on.
    {"ImpostoPago", 116941899971427604},
    // The assets: a code refused as typed, a blank description refused, a deposit in Brazil whose
    // location Tab passes by.
    {"Bens", 3},
    // The dependants: the taxpayer's own CPF refused and taken out, a date the relation does not allow.
    {"Dependentes", 366380776},
    // The exclusive-taxation record: Tab passes over the carried lines and the buttons.
    {"Exclusivos", 1},
    // Month grids: values refused (not a value, a dependants' deduction no multiple of the month's).
    {"RendimentosPF", 1},
    {"RendimentosPF", 34},
    {"ReceitasRurais", 1},
    // The herd: counts typed with their thousands points lost a digit.
    {"Rebanho", 1},
    {"Rebanho", 2},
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
        const auto &fichas = FichasDoTipista::Todas();
        semente.ficha = doisPontos == std::string::npos ? fichas[semente.numero % fichas.size()].nome
                                                        : palavra.substr(0, doisPontos);
        sementes.push_back(semente);
    }
    return sementes;
}

INSTANTIATE_TEST_SUITE_P(Novas, SessaoDoTipista, ::testing::ValuesIn(SementesDoAmbiente()), NomeDaSemente);

} // namespace
} // namespace zirk::caixapreta
