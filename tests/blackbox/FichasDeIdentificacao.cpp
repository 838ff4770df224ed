// The taxpayer's own sheets: the taxpayer's, the dependants, the spouse's and the executor's.
#include "FichasDoTipista.h"
#include "PecasDasFichas.h"
#include "Sorteio.h"
#include "model/common/Validador.h"

#include <algorithm>

namespace zirk::caixapreta::FichasDoTipista {

// Relation, name, CPF and birth date, in the order typed. Each CPF is typed, right and the dependant's own;
// the birth date is one the relation allows (the parents, whose age is measured against the taxpayer's
// birth date, are left out). A relation the table does not have is refused; so are a CPF whose check
// digit is wrong, the taxpayer's own CPF (also taken out), a date that is no date and a date the relation
// does not allow, each told as it is left going forward.
FichaDoTipista Dependentes(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Dependentes";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Dependentes);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Dependentes";
    ficha.item = "Dependente";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome", "Nome", T::Linha},
                    {"CPF", "CPF", T::Numero, MascaraCpf},
                    {"Data de nascimento", "DataNascimento", T::Data}};
    enum { Codigo, Nome, Cpf, Nascimento };
    ficha.campos[Nascimento].dataVaziaOmitida = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este dependente?");
    static const std::vector<std::string> tabela
        = {"11", "21", "22", "23", "24", "25", "26", "31", "41", "51"};
    static const std::vector<std::string> digitados = {"11", "21", "22", "23", "24", "25", "26", "41", "51"};
    static const std::string invalido = "Código de dependente em branco ou inválido";
    const std::string doDeclarante = declarante.cpf;
    // The years of birth the relation allows: children, siblings and minors born after 1983, students
    // of 21 to 24 from 1981 to 1985.
    const auto anos = [](const std::string &codigo) -> std::pair<int, int> {
        if (codigo == "21" || codigo == "24" || codigo == "41")
            return {1984, 2006};
        if (codigo == "22" || codigo == "25")
            return {1981, 1985};
        return {1930, 2006};
    };
    const auto data = [](Sorteio &sorteio, int ano) {
        const auto dois = [](long long n) {
            return (n < 10 ? "0" : "") + std::to_string(n);
        };
        return dois(sorteio.Entre(1, 28)) + dois(sorteio.Entre(1, 12)) + std::to_string(ano);
    };
    ficha.valor
        = [anos, data](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
              switch (campo) {
              case Codigo:
                  return sorteio.Um(digitados);
              case Nome:
                  return sorteio.Palavras(2, 4);
              case Cpf:
                  return sorteio.Cpf();
              default: {
                  const auto [primeiro, ultimo] = anos(item[Codigo]);
                  return data(sorteio, static_cast<int>(sorteio.Entre(primeiro, ultimo)));
              }
              }
          };
    ficha.erro = [anos, data, doDeclarante](Sorteio &sorteio, size_t campo,
                                            const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"10", "12", "20", "27", "30", "99"});
        case Cpf:
            return sorteio.Chance(1, 3) ? doDeclarante : sorteio.CpfErrado();
        case Nascimento: {
            const auto [primeiro, ultimo] = anos(item[Codigo]);
            if (primeiro > 1930 && sorteio.Chance(1, 2))
                return data(sorteio, static_cast<int>(sorteio.Entre(1940, primeiro - 3)));
            return std::string("3102") + std::to_string(sorteio.Entre(1940, 2005));
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    // Students and siblings of 21 to 24 always; the other relations but the incapable once 21 in 2006,
    // or with no date yet.
    const auto PedeCpf = [](const Valores &item) {
        const std::string &codigo = item[Codigo];
        if (codigo == "22" || codigo == "25")
            return true;
        const bool maior = item[Nascimento].size() != 8 || std::stoi(item[Nascimento].substr(4)) <= 1985;
        return maior && (codigo == "11" || codigo == "21" || codigo == "24" || codigo == "41");
    };
    // A relation corrected is one of those typed (the parents' age is measured against the taxpayer's),
    // and keeps the birth date stored one it allows.
    ficha.aceito = [anos](size_t campo, const Valores &item) {
        if (campo != Codigo)
            return true;
        if (!UmDe(item[Codigo], digitados))
            return false;
        if (item[Nascimento].size() != 8)
            return true;
        const int ano = std::stoi(item[Nascimento].substr(4));
        const auto [primeiro, ultimo] = anos(item[Codigo]);
        return ano >= primeiro && ano <= ultimo;
    };
    ficha.aoSair = [anos, PedeCpf, doDeclarante](size_t campo, const Valores &item,
                                                 const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return SaidaDoCodigo(item[Codigo], tabela, invalido).value_or(Saida {});
        case Cpf:
            // A CPF left empty is told, and not held, where the relation or the age asks for one: the
            // date typed after it may still free the dependant from it.
            if (item[Cpf].empty())
                return PedeCpf(item) ? Saida {{{"CPF do dependente em branco ou inválido."}}} : Saida {};
            if (item[Cpf] == doDeclarante)
                return Saida {
                    {{"Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante"}},
                    true,
                    true};
            if (!NumeroValido(item[Cpf]))
                return Saida {{{"Número de inscrição no CPF inválido"}}, true, false};
            return Saida {};
        case Nascimento: {
            const std::string &texto = item[Nascimento];
            if (texto.empty())
                return Saida {};
            if (texto.rfind("3102", 0) == 0)
                return Saida {{{"Data inválida"}}, true, false};
            const int ano = std::stoi(texto.substr(4));
            const auto [primeiro, ultimo] = anos(item[Codigo]);
            if (ano < primeiro || ano > ultimo)
                return Saida {{{"Data de nascimento incompatível."}}, true, false};
            return Saida {};
        }
        default:
            return Saida {};
        }
    };
    return ficha;
}

// The executor's CPF, name and address. A CPF whose check digits are wrong is refused, the record keeping
// the CPF it held; the taxpayer's own is refused and taken out; once there is a CPF, a name left blank is
// refused.
FichaDoTipista Espolio(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Espolio";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Espolio);
    ficha.sair = Ficha(declarante, Folha::Dividas);
    ficha.caminho = "";
    ficha.item = "Inventariante";
    ficha.campos = {{"01. Nº do CPF do inventariante", "CPFInventariante", T::Numero, MascaraCpf},
                    {"02. Nome do inventariante", "NomeInventariante", T::Linha},
                    {"03. Endereço do inventariante", "EndInventariante", T::Linha}};
    enum { Cpf, Nome, Endereco };
    const std::string doDeclarante = declarante.cpf;
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Cpf:
            return sorteio.Cpf();
        case Nome:
            return sorteio.Palavras(2, 4);
        default:
            return sorteio.Palavras(2, 5);
        }
    };
    ficha.erro
        = [doDeclarante](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo != Cpf)
            return std::nullopt;
        return sorteio.Chance(1, 2) ? doDeclarante : sorteio.CpfErrado();
    };
    ficha.aoSair = [doDeclarante](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Cpf && item[Cpf] == doDeclarante)
            return Saida {{{"O CPF do Inventariante não pode ser o mesmo do Contribuinte"}}, true, true};
        if (campo == Cpf && !item[Cpf].empty() && !NumeroValido(item[Cpf]))
            return Saida {{{"Número de inscrição no CPF inválido"}}, true, false};
        if (campo == Nome && !item[Cpf].empty() && item[Nome].empty())
            return Saida {{{"Falta nome do inventariante"}}, true};
        return Saida {};
    };
    return ficha;
}

// The spouse's CPF, then the question of the spouse's model, which opens once the CPF is one of a
// person, and the values it opens: base, tax (with the carnê-leão in the complete model), carnê-leão (the
// simplified model only), exempt and exclusive incomes. The answer changed to the complete model adds the
// carnê-leão to the tax. A CPF whose check digits are wrong is refused: the record keeps the CPF it held,
// and the values with it.
FichaDoTipista Conjuge(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Conjuge";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Conjuge);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Contribuinte";
    ficha.item = "Conjuge";
    ficha.campos = {{"Número do CPF do cônjuge", "CPF", T::Numero, MascaraCpf},
                    {"O cônjuge apresentou declaração de ajuste anual simplificada?",
                     "EhSimplificada",
                     T::Escolha,
                     "",
                     2,
                     {"S", "N"}},
                    {"Base de cálculo", "BaseCalculo", T::Moeda},
                    {"Imposto retido na fonte", "ImpostoRetidoFonte", T::Moeda},
                    {"Carnê-leão", "CarneLeao", T::Moeda},
                    {"Rendimentos isentos e não-tributáveis", "RendIsentos", T::Moeda},
                    {"Rendimentos sujeitos à tributação exclusiva", "RendTribExclusiva", T::Moeda}};
    enum { Cpf, Modelo_, Base, Imposto, CarneLeao, Isentos_, Exclusiva };
    const std::string doDeclarante = declarante.cpf;
    const auto cpfDePessoa = [doDeclarante](const Valores &item) {
        return !item[Cpf].empty() && item[Cpf] != doDeclarante && NumeroValido(item[Cpf]);
    };
    ficha.visitados = [cpfDePessoa](const Valores &item) -> std::vector<size_t> {
        if (!cpfDePessoa(item))
            return {Cpf};
        if (item[Modelo_] == "S")
            return {Cpf, Modelo_, Base, Imposto, CarneLeao, Isentos_, Exclusiva};
        if (item[Modelo_] == "N")
            return {Cpf, Modelo_, Base, Imposto, Isentos_, Exclusiva};
        return {Cpf, Modelo_};
    };
    ficha.valor
        = [doDeclarante](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              if (campo != Cpf)
                  return Montante(sorteio, 100000000);
              std::string cpf = sorteio.Cpf();
              while (cpf == doDeclarante)
                  cpf = sorteio.Cpf();
              return cpf;
          };
    ficha.aceito = [cpfDePessoa](size_t campo, const Valores &item) {
        return campo != Cpf || cpfDePessoa(item);
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == Cpf ? std::optional(sorteio.CpfErrado()) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Cpf && !item[Cpf].empty() && !NumeroValido(item[Cpf]))
            return Saida {{{"CPF do cônjuge inválido"}}, true, false};
        return Saida {};
    };
    // The complete model's tax holds all the spouse paid: the carnê-leão joins it. A CPF taken away
    // closes the question and empties it and the values.
    ficha.aoMudar = [cpfDePessoa](size_t campo, Valores &item) {
        if (campo == Modelo_ && item[Modelo_] == "N") {
            item[Imposto] = TextoDeCentavos(Centavos(item[Imposto]) + Centavos(item[CarneLeao]));
            item[CarneLeao].clear();
        }
        if (campo == Cpf && !cpfDePessoa(item)) {
            item[Modelo_].clear();
            for (size_t valor : {Base, Imposto, CarneLeao, Isentos_, Exclusiva})
                item[valor].clear();
        }
    };
    return ficha;
}

namespace {

// A voter's registration number whose check digits are right: nine digits, the state's two and the two
// check digits the program's own rule takes.
std::string TituloEleitoral(Sorteio &sorteio)
{
    for (;;) {
        std::string numero;
        for (int i = 0; i < 9; ++i)
            numero += static_cast<char>('0' + sorteio.Entre(0, 9));
        const long long uf = sorteio.Entre(1, 28);
        numero += (uf < 10 ? "0" : "") + std::to_string(uf);
        for (int dv = 0; dv < 100; ++dv) {
            const std::string titulo
                = numero + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10);
            try {
                Validador::ValidarTituloEleitor(titulo);
                return titulo;
            } catch (const std::exception &) {
            }
        }
    }
}

bool TituloValido(const std::string &titulo)
{
    try {
        Validador::ValidarTituloEleitor(titulo);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

// The taxpayer's sheet, in Brazil: the name (the declaration's), birth date and voter's number; the
// street, number, complement and district, the telephone; the two questions, answered "Sim" or "Não" (the
// rectifying one "Não" only: "Sim" opens the receipt of the earlier declaration). The kind of street,
// the state, the CEP, the area code and the occupation are passed over, and the last receipt's number,
// which explains itself in a box each time it is entered. A name blank or with a digit and a date that
// is no date are refused; a voter's number blank or wrong is told and kept. Leaving the sheet with a
// question unanswered, after typing into it, tells that both must be answered.
FichaDoTipista Identificacao(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Identificacao";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Identificacao);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "";
    const std::vector<std::string> simNao = {"S", "N"};
    ficha.campos
        = {{"Nome", "IdDeclaracao/Nome", T::Linha, "", 2, {}, 0, 60},
           {"Data de nascimento", "Contribuinte/DataNascimento", T::Data},
           {"Título eleitoral", "Contribuinte/TituloEleitoral", T::Numero, "9999999999999"},
           {"No Brasil/No Exterior", "", T::Janela},
           {"Tipo", "", T::Janela},
           {"Logradouro", "Contribuinte/Endereco/Logradouro", T::Linha, "", 2, {}, 0, 40},
           {"Número", "Contribuinte/Endereco/Numero", T::Numero, "", 2, {}, 0, 6},
           {"Complemento", "Contribuinte/Endereco/Complemento", T::Linha, "", 2, {}, 0, 21},
           {"Bairro/Distrito", "Contribuinte/Endereco/Bairro", T::Linha, "", 2, {}, 0, 19},
           {"UF", "", T::Janela},
           {"CEP", "", T::Janela},
           {"DDD", "", T::Janela},
           {"Telefone", "Contribuinte/Endereco/NumeroFone", T::Numero, "", 2, {}, 0, 8},
           {"Natureza da ocupação", "", T::Janela},
           {"Ocupação principal", "", T::Janela},
           {"O endereço atual é diferente do constante na última declaração?",
            "DadosDeclaracao/MudancaEndereco", T::Escolha, "", 2, simNao, 1},
           {"Esta declaração é retificadora?", "IdDeclaracao/Retificadora", T::Escolha, "", 2, simNao, 1},
           {"Nº do recibo da última declaração entregue", "", T::Janela}};
    enum {
        Nome,
        Nascimento,
        Titulo,
        Logradouro = 5,
        Numero,
        Complemento,
        Bairro,
        Telefone = 12,
        Mudanca = 15,
        Retificadora,
        Recibo
    };
    ficha.inicial = Valores(ficha.campos.size());
    ficha.inicial[Nome] = declarante.nome;
    const auto palavrasAte = [](Sorteio &sorteio, size_t tamanho) {
        std::string texto = sorteio.Palavras(1, 3);
        while (texto.size() > tamanho)
            texto = sorteio.Palavras(1, 1);
        return texto;
    };
    ficha.valor
        = [palavrasAte](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              switch (campo) {
              case Nome:
                  return sorteio.Palavras(2, 4);
              case Nascimento: {
                  const auto dois = [](long long n) {
                      return (n < 10 ? "0" : "") + std::to_string(n);
                  };
                  return dois(sorteio.Entre(1, 28)) + dois(sorteio.Entre(1, 12))
                      + std::to_string(sorteio.Entre(1930, 1988));
              }
              case Titulo:
                  return TituloEleitoral(sorteio);
              case Numero:
                  return std::to_string(sorteio.Entre(1, 99999));
              case Complemento:
                  return palavrasAte(sorteio, 21);
              case Bairro:
                  return palavrasAte(sorteio, 19);
              case Telefone:
                  return std::to_string(sorteio.Entre(20000000, 99999999));
              default:
                  return sorteio.Palavras(2, 4);
              }
          };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Nome:
            return sorteio.Chance(1, 2) ? std::string()
                                        : sorteio.Palavras(1, 2) + " " + std::to_string(sorteio.Entre(1, 9));
        case Nascimento:
            return std::string("3102") + std::to_string(sorteio.Entre(1940, 1988));
        case Titulo: {
            std::string titulo = TituloEleitoral(sorteio);
            titulo.back() = static_cast<char>('0' + (titulo.back() - '0' + sorteio.Entre(1, 9)) % 10);
            return TituloValido(titulo) ? std::nullopt : std::optional(titulo);
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            if (item[Nome].find_first_not_of(' ') == std::string::npos)
                return Saida {{{"Nome em branco"}}, true, false};
            if (item[Nome].find_first_of("0123456789") != std::string::npos)
                return Saida {{{"Nome não pode ter números"}}, true, false};
            return Saida {};
        case Nascimento:
            if (item[Nascimento].rfind("3102", 0) == 0)
                return Saida {{{"Data inválida"}}, true, false};
            return Saida {};
        case Titulo:
            if (item[Titulo].empty())
                return Saida {{{"título eleitoral em branco"}}};
            if (!TituloValido(item[Titulo]))
                return Saida {{{"título eleitoral inválido"}}};
            return Saida {};
        default:
            return Saida {};
        }
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == Recibo)
            return {{"O preenchimento do nº do recibo"}};
        return {};
    };
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Retificadora || item[Retificadora] != "S";
    };
    ficha.aoDeixar = [](const Valores &registro) -> std::vector<CaixaPrevista> {
        if (registro[Mudanca].empty() || registro[Retificadora].empty())
            return {{"devem ser respondidas"}};
        return {};
    };
    return ficha;
}

} // namespace zirk::caixapreta::FichasDoTipista
