// Every field the program gives the keyboard to by itself (after a chooser, a button that copies a value,
// a page turned back, a box opened as a field is entered, an itemising editor) holds a value stored before,
// read back from the declaration's file: the field is typed into as one reached by Tab, its whole text
// selected, so that what a person types at once replaces the value and is never added to it.
#include "CaixaPreta.h"

#include <functional>
#include <ostream>
#include <vector>

namespace zirk::caixapreta {
namespace {

class CamposFocados;

// `guardar` stores the value in a new declaration; once the declaration is closed and opened again,
// `digitar` reaches the field the program focuses and types over it; the file then holds `esperado`.
struct CampoFocado
{
    const char *nome;
    std::function<void(CamposFocados &)> guardar;
    std::function<void(CamposFocados &)> digitar;
    std::vector<Esperado> esperado;
};

void PrintTo(const CampoFocado &campo, std::ostream *saida)
{
    *saida << campo.nome;
}

class CamposFocados : public CaixaPreta, public ::testing::WithParamInterface<CampoFocado>
{
public:
    using CaixaPreta::Caixa;
    using CaixaPreta::Campo;
    using CaixaPreta::Campos;
    using CaixaPreta::Digitar;
    using CaixaPreta::Etapa;
    using CaixaPreta::Ficha;
    using CaixaPreta::NovaCompleta;
    using CaixaPreta::Tab;
    using CaixaPreta::Teclas;

    // The declaration closed by the command that opens another, and opened again from its list: the
    // values come back from its file.
    void Reabrir()
    {
        Etapa("declaracao aberta de novo");
        Teclas("Ctrl+A");
        Caixa("fechar a atual", "Alt+S");
        Caixa("Abrir declaração");
    }
};

// A dependant, and a payment of the dependant's education to a school.
void PagamentoDeInstrucao(CamposFocados &t)
{
    t.NovaCompleta();
    t.Ficha(Dependentes, "dependente");
    t.Campos({"21", "PEDRO DA SILVA", "52998224725", "10052000"});
    t.Ficha(Pagamentos, "pagamento de instrucao");
    t.Campo("03");
    t.Caixa("Despesas com instrução do dependente");
    t.Campos({"COLEGIO PEDRO", "60701190000104", "3000"});
}

// The school's name after the dependant is chosen again in the chooser (Enter keeps the one chosen).
void NomeDepoisDoEscolhedor(CamposFocados &t)
{
    t.Ficha(Pagamentos, "pagamentos");
    t.Tab();
    t.Caixa("Despesas com instrução do dependente");
    t.Digitar("ESCOLA X");
    t.Tab();
}

// An asset whose balance at the end of 2005 was 1000 and of 2006 500.
void BemComDoisSaldos(CamposFocados &t)
{
    t.NovaCompleta();
    t.Ficha(Bens, "bem");
    t.Campo("11");
    // The search by code, then the location in Brazil.
    t.Tab();
    t.Teclas("Space");
    t.Tab();
    t.Campos({"CASA NA PRAIA", "1000", "500"});
}

// "&Repetir" copies the balance of 2005 into 2006's and gives 2006's field the keyboard: the amount typed
// at once replaces the copy.
void SaldoDepoisDoRepetir(CamposFocados &t)
{
    t.Ficha(Bens, "bens");
    t.Teclas("Alt+R");
    t.Digitar("1500");
    t.Tab();
}

// Line 04 of the exempt incomes: its capital gains' values, the first of them 1000.
void GanhosDeCapital(CamposFocados &t)
{
    t.NovaCompleta();
    t.Ficha(Isentos, "isentos");
    t.Tab(3);
    t.Caixa("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", [&] {
        t.Digitar("1000");
        t.Teclas("Alt+O");
    });
}

// Entering line 04 again opens its values with the keyboard in the first.
void GanhoDeCapitalDeNovo(CamposFocados &t)
{
    t.Ficha(Isentos, "isentos");
    t.Tab(3);
    t.Caixa("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", [&] {
        t.Digitar("2500");
        t.Teclas("Alt+O");
    });
}

// Line 06 of the exclusive incomes itemised: one item, BANCO UM, 150.
void ItemDosExclusivos(CamposFocados &t)
{
    t.NovaCompleta();
    t.Ficha(Exclusivos, "exclusivos");
    t.Teclas("Alt+Down");
    t.Caixa("Quadro auxiliar para transporte de valor", [&] {
        t.Teclas("Alt+D");
        t.Caixa("Rendimentos", [&] {
            t.Campo("BANCO UM");
            t.Digitar("150");
            t.Teclas("Return");
        });
        t.Teclas("Alt+T");
    });
}

// The item edited ("&Editar"): its editor opens with the keyboard in the name.
void NomeDoItemEditado(CamposFocados &t)
{
    t.Ficha(Exclusivos, "exclusivos");
    t.Teclas("Alt+Down");
    t.Caixa("Quadro auxiliar para transporte de valor", [&] {
        t.Teclas("Alt+E");
        t.Caixa("Rendimentos", [&] {
            t.Digitar("BANCO DOIS");
            t.Teclas("Return");
        });
        t.Teclas("Alt+T");
    });
}

const CampoFocado Campos[] = {
    {"NomeDepoisDoEscolhedor",
     PagamentoDeInstrucao,
     NomeDepoisDoEscolhedor,
     {{"Pagamentos/Pagamento[1]", "Nome", "ESCOLA X"}, {"Pagamentos/Pagamento[1]", "ValorPago", "3000"}}},
    {"SaldoDepoisDoRepetir",
     BemComDoisSaldos,
     SaldoDepoisDoRepetir,
     {{"Bens/Bem[1]", "ValorAnoAnterior", "1000"}, {"Bens/Bem[1]", "ValorAnoAtual", "1500"}}},
    {"PrimeiroGanhoDeCapital",
     GanhosDeCapital,
     GanhoDeCapitalDeNovo,
     {{"RendimentosIsento", "AvisoPequeno", "2500"}}},
    {"NomeDoItemEditado",
     ItemDosExclusivos,
     NomeDoItemEditado,
     {{"RendTribExclusiva", "RendAplicacoesFinanceiras", "150"}}},
};

TEST_P(CamposFocados, DigitadoSobreOGuardado)
{
    const CampoFocado &campo = GetParam();
    campo.guardar(*this);
    Reabrir();
    Etapa("campo focado pelo programa");
    campo.digitar(*this);
    SairDaFicha();
    ConferirNoDisco(campo.esperado);
}

INSTANTIATE_TEST_SUITE_P(PeloPrograma, CamposFocados, ::testing::ValuesIn(Campos),
                         [](const ::testing::TestParamInfo<CampoFocado> &parametro) {
                             return parametro.param.nome;
                         });

} // namespace
} // namespace zirk::caixapreta
