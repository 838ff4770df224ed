// A value refused as its field is left changes nothing beside it: what depends on the field (the bank's
// branch and account) keeps what it held, no item of a list is made that the person did not begin, and a
// check that relates two fields refuses the one typed, never the one left untouched. Each journey types
// over values stored and read back (the declaration closed and opened again), at 30 ms a key, and reads the
// declaration's file whole once every key was taken.
#include "CaixaPreta.h"

#include <string>

namespace zirk::caixapreta {
namespace {

class RecusaSemEfeitoAoLado : public CaixaPreta
{
protected:
    // The text of the declaration's file with what the first visit stored, read back after the declaration
    // was closed and opened again.
    std::string FechadaEAberta()
    {
        SairDaFicha();
        FecharDeclaracao();
        AbrirDeclaracao();
        return Ler(ArquivoDaDeclaracao());
    }

    // A sheet of the complete declaration's group, from any sheet: the group shown by its command, then the
    // sheet by the "Fichas" menu.
    void FichaDoGrupo(int posicao, const std::string &nome)
    {
        Menu({"Alt+P", "C"}, nome);
        Ficha(posicao, nome);
    }

    // "Cálculo do Imposto": the summaries' group shown by its command, its second sheet.
    void CalculoDoImposto(const std::string &nome)
    {
        Menu({"Alt+P", "D"}, nome);
        Ficha(1, nome);
    }
};

const ContaBancaria Conta = {"001", "0686", "6", "12345", "1"};

// A refund to an account of bank 001 stored whole; a code no bank has typed over the bank and the program
// closed at once by Alt+F4: the refusal told once, and the file keeps the account whole, its bank too.
TEST_F(RecusaSemEfeitoAoLado, BancoRecusadoGuardaAContaNoFechamento)
{
    NovaCompleta();
    DigitarRendimentoARestituir();
    CalculoDoImposto("calculo do imposto");
    DigitarConta(Conta);
    const std::string antes = FechadaEAberta();
    ConferirNoDisco(ContaNoDisco(Conta));
    CalculoDoImposto("calculo do imposto outra vez");
    Etapa("banco recusado e Alt+F4");
    Digitar("998");
    TeclaDoGerente("Alt+F4");
    Caixa("Código do banco inválido");
    FimDoPrograma();
    ConferirArquivoInteiro(antes);
}

// The same refusal left by the "Fichas" menu: the sheet holds, and the account shown and stored stays
// whole; the bank typed at once replaces the refused code, the one change the next command stores.
TEST_F(RecusaSemEfeitoAoLado, BancoRecusadoGuardaAContaPeloMenu)
{
    NovaCompleta();
    DigitarRendimentoARestituir();
    CalculoDoImposto("calculo do imposto");
    DigitarConta(Conta);
    const std::string antes = FechadaEAberta();
    CalculoDoImposto("calculo do imposto outra vez");
    Etapa("banco recusado e menu Fichas");
    Digitar("998");
    Ficha(0, "menu Fichas");
    Caixa("Código do banco inválido");
    ConferirArquivoInteiro(antes);
    Etapa("banco corrigido");
    Digitar("237");
    Menu({"Alt+P", "C"}, "comando");
    ConferirArquivoInteiro(antes, {{"Declaracao/DadosDeclaracao/InformacoesBancarias@CodigoBanco", "237"}});
}

// A dependant stored; a birth date its relation refuses typed over the stored one and left by Tab, the box
// answered, and left again by Enter; then the group shown again by its command, twice, and the dependants by
// the "Fichas" menu: the sheet holds on the dependant typed, no blank dependant is made, counted or stored.
TEST_F(RecusaSemEfeitoAoLado, DataRecusadaNaoFazDependenteEmBranco)
{
    NovaCompleta();
    Ficha(Dependentes, "dependentes");
    Campos({"21", "ANA DA SILVA", "98765432100", "10052000"});
    const std::string antes = FechadaEAberta();
    FichaDoGrupo(Dependentes, "dependentes outra vez");
    Etapa("data recusada");
    Tab(3);
    Digitar("01011960");
    Tab();
    Caixa("Data de nascimento incompatível.");
    // Enter, as Tab, leaves the date again with nothing typed since: it holds, told no more.
    Teclas("Return");
    Menu({"Alt+P", "C"}, "comando");
    Menu({"Alt+P", "C"}, "comando outra vez");
    FichaDoGrupo(Dependentes, "dependentes pelo menu");
    ConferirArquivoInteiro(antes);
    Etapa("data corrigida");
    Digitar("02022002");
    Menu({"Alt+P", "C"}, "comando depois da correcao");
    ConferirArquivoInteiro(antes, {{"Declaracao/Dependentes/Dependente@DataNascimento", "02/02/2002"}});
}

// A payment with a part not deductible stored; the amount paid typed below that part: the paid field,
// the one typed, is refused as it is left, and the pair in the file stays as it was, whichever way the
// sheet is left next.
TEST_F(RecusaSemEfeitoAoLado, PagoAbaixoDaParcelaRecusadoNoPago)
{
    NovaCompleta();
    Ficha(Pagamentos, "pagamentos");
    Campos({"09", "CLINICA DO TESTE", "11222333000181", "5000", "1000"});
    const std::string antes = FechadaEAberta();
    FichaDoGrupo(Pagamentos, "pagamentos outra vez");
    Etapa("pago recusado");
    Tab(3);
    Digitar(",");
    Tab();
    Caixa("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago");
    Ficha(Dependentes, "menu Fichas");
    ConferirArquivoInteiro(antes);
    Etapa("pago corrigido");
    Digitar("4000");
    Menu({"Alt+P", "C"}, "comando");
    ConferirArquivoInteiro(antes, {{"Declaracao/Pagamentos/Pagamento@ValorPago", "4000"}});
}

} // namespace
} // namespace zirk::caixapreta
