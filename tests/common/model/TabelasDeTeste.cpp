/*
 * Fills an in-memory repository with a small, fixed set of rows and then builds the registry over
 * that same repository. Each Set call replaces a whole table, so a test that calls one again
 * through the arrow operator loses the rows given here and has to repeat those it still needs.
 * Tables not named here stay empty until a test fills them.
 */
#include "common/model/TabelasDeTeste.h"

#include "model/tables/CadastroTabelas.h"

namespace zirk::teste {

TabelasDeTeste::TabelasDeTeste()
    : m_repositorio(std::make_shared<RepositorioTabelasMemoria>())
{
    auto &r = *m_repositorio;
    r.SetTipoBens({{"11", "Apartamento"},
                   {"12", "Casa"},
                   {"21", "Veículo automotor terrestre"},
                   {"61", "Depósito em conta corrente no País"},
                   {"62", "Depósito em conta corrente no exterior"}});
    r.SetTipoDivida({{"11", "Estabelecimento bancário comercial"}, {"16", "Outras dívidas"}});
    r.SetDependencias({{"11", "Cônjuge"},
                       {"21", "Filho(a) ou enteado(a)"},
                       {"22", "Filho(a) universitário(a)"},
                       {"24", "Irmão(ã), neto(a) ou bisneto(a)"},
                       {"25", "Irmão(ã) universitário(a)"},
                       {"31", "Pais, avós e bisavós"},
                       {"41", "Menor pobre"},
                       {"51", "Pessoa incapaz"}});
    r.SetTipoPagamentos({{"01", "Instrução no Brasil - do declarante"},
                         {"02", "Instrução no exterior - do declarante"},
                         {"03", "Instrução no Brasil - de dependentes"},
                         {"04", "Instrução no exterior - de dependentes"},
                         {"05", "Instrução no Brasil - de alimentandos"},
                         {"06", "Instrução no exterior - de alimentandos"},
                         {"07", "Médicos no Brasil"},
                         {"08", "Médicos no exterior"},
                         {"09", "Hospitais no Brasil"},
                         {"10", "Hospitais no exterior"},
                         {"11", "Planos de saúde no Brasil"},
                         {"12", "Pensão alimentícia judicial"},
                         {"13", "Previdência privada"},
                         {"14", "FAPI"},
                         {"15", "Estatuto da Criança e do Adolescente"},
                         {"16", "Incentivo à cultura"},
                         {"17", "Incentivo à atividade audiovisual"},
                         {"18", "Previdência do empregado doméstico"}});
    // Codes are text, so their leading zeros are part of them: "005" and "5" are different codes.
    r.SetPaises({{"005", "AFEGANISTAO"}, {"105", "BRASIL"}, {"249", "ESTADOS UNIDOS"}});
    r.SetUFs({{"RJ", "Rio de Janeiro"}, {"SP", "São Paulo"}});
    // The code is itself the name of the kind of street, so the description is left empty.
    r.SetTipoLogradouros({{"AVENIDA", ""}, {"RUA", ""}, {"TRAVESSA", ""}});
    // A row with an empty code opens a state, named by its code in the UFs table, and the
    // municipalities below it belong to that state: 6291 and 7107 follow "SP". The order of the
    // rows is therefore part of the data, and a new municipality goes under its own state's row.
    r.SetMunicipios(
        {{"", "RJ"}, {"6001", "Rio de Janeiro"}, {"", "SP"}, {"6291", "Campinas"}, {"7107", "São Paulo"}});
    // First and last postal code of each range, as eight digits. A municipality may have several
    // rows: 7107 has two, and the gap between them leaves 07000000 in no range at all.
    r.SetCeps({{"6001", "20000000", "23799999"},
               {"6291", "13000000", "13139999"},
               {"7107", "01000000", "05999999"},
               {"7107", "08000000", "08499999"}});
    r.SetNaturezaOcupacao({{"11", "Empregado de empresa do setor privado"},
                           {"12", "Servidor público"},
                           {"13", "Empregado doméstico"},
                           {"61", "Aposentado"},
                           {"62", "Pensionista"},
                           {"71", "Bolsista"},
                           {"72", "Estudante"},
                           {"81", "Espólio"}});
    // Two levels: the codes of the second level begin with the first digit of their group, as 101
    // and 102 do under 10.
    r.SetOcupacaoPrincipal({{"10", "Dirigentes", {{"101", "Diretor de empresa"}, {"102", "Gerente"}}},
                            {"20", "Profissionais liberais", {{"201", "Médico"}, {"202", "Advogado"}}}});
    r.SetRepresentacoes(
        {{"001", "ALEMANHA", "BERLIM", "Embaixada"}, {"002", "PORTUGAL", "LISBOA", "Consulado"}});
    // Created only after the tables are filled, so that the registry is never built over a
    // half-filled repository.
    m_cadastro = std::make_shared<CadastroTabelas>(m_repositorio);
}

} // namespace zirk::teste
