/*
 * Fills one declaration with typed values across its families of records, for tests that store it,
 * carry it elsewhere and compare the copies. PreencherDeclaracaoCheia builds a short-lived
 * DeclaracaoCheia whose sections run in a fixed order, and each fetches records or lists from the
 * facade, fills them and saves them. The sections share one counter, from which amounts, rates and
 * many dates are made, so neighbouring fields differ and a swapped or lost one shows. The case
 * decides the model, whether the declaration rectifies another and where the address is, and with
 * that which fields are filled. Rows are mostly entered against their natural order, so that
 * sorting becomes visible.
 */
#include "DeclaracaoCheia.h"

#include "base/text/DataHora.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/capitalgains/PlanilhaApuracaoCusto.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendEspecificacoes.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendEspecificacao.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/CustoAlienacaoEspecie.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IdentificacaoVC.h"
#include "model/foreigncurrency/ImpostoConsolidadoMistoVC.h"
#include "model/foreigncurrency/PrazoVC.h"
#include "model/foreigncurrency/PrazoVCEstrangeira.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

namespace {

// The declarant's CPF. The id passed in has to carry the same one: Dependente and Pagamento are
// built with this constant, and the sections for assets and foreign currency compare with it to
// tell the declarant's items from a dependant's.
const std::string Cpf = "12345678909";
// Used for several roles at once: the spouse, the dependant of key 2, the executor of the estate
// and the buyer in a dependant's sales.
const std::string CpfConjuge = "11144477735";
const std::string CpfDependente = "52998224725";
// The two CNPJs also give an order. Lists that use both start with OutroCnpj, the higher one, so
// that a list sorted by CNPJ differs from one kept in the order of entry.
const std::string Cnpj = "11222333000181";
const std::string OutroCnpj = "33000167000101";

// Carries the facade, the id, the case and the counter through the sections, which spares passing
// them to each helper. It is made for a single Preencher(): a second run would add the list rows
// again with other values.
class DeclaracaoCheia
{
public:
    // Only references are kept, so the facade, the id and the case must outlive the object.
    DeclaracaoCheia(IFachadaZirk &fachada, const IdDeclaracao &id, const CasoDeclaracaoCheia &caso)
        : f(fachada)
        , id(id)
        , caso(caso)
    {
    }

    // The order fixes the values, because the counter runs on from one section to the next: one
    // more amount in an early section shifts the amounts after it. Tests should therefore compare
    // a stored declaration with its copy, not with figures written by hand. The repository's
    // references are dropped last, once each section has saved its own records.
    void Preencher()
    {
        Identificacao();
        Pessoas();
        Rendimentos();
        Listas();
        Meses();
        AtividadeRural();
        GanhosDeCapital();
        MoedaEstrangeira();
        f.Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    }

private:
    // A money value of its own for the next field: n reais and 37 cents.
    double V() { return ++n * 10 + 0.37; }
    // A small value of its own, for a tax paid or a deduction: a few reais and 11 cents. With the
    // incomes ten times the other values, the declaration has tax to pay in quotas.
    double Pouco() { return ++n % 50 + 0.11; }
    // A rate or a factor of its own, below 100.
    double Taxa() { return ++n % 97 + 0.25; }
    // Makes a date that exists whatever the counter holds, since the day never passes 28. With the
    // counter at 30 it gives 2002-07-03: 30 % 7 = 2, 30 % 12 = 6 and 30 % 28 = 2. The three cycles
    // meet again after 84 steps, so dates further apart than that can repeat.
    TDateTime Data()
    {
        ++n;
        return DataHora::Codificar(2000 + n % 7, 1 + n % 12, 1 + n % 28);
    }

    // Fills the records that exist once per declaration: its own data and bank account, the
    // declarant, the spouse and the executor. Each is fetched, changed in place and saved before
    // the next one is touched.
    void Identificacao()
    {
        Declaracao &declaracao = *f.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        // The first declaration was delivered: written, with its receipt.
        if (!caso.retificadora) {
            // The marks go on the id held by the declaration, since the id passed in is constant
            // here. For the same reason the save below is given the declaration's own id and not
            // the member.
            declaracao.GetIdDeclaracao().SetGerada(true);
            declaracao.GetIdDeclaracao().SetRecibo("1122334455");
        }
        // Must stay at 0: the test that compares the copy field by field counts this among the
        // fields no person types and fails if it is ever found filled.
        declaracao.SetDeclaracaoConjunta(0);
        declaracao.SetMudancaEndereco(1);
        // Three quotas need a balance large enough to be split, and the copy test checks that at
        // least 3 are allowed. That is why taxes paid and deductions come from Pouco(), while the
        // incomes from companies are multiplied by 100.
        declaracao.SetNumeroQuotas(3);
        // A rectifying declaration refers to the one it replaces, a first one to the last one
        // delivered. They are different fields, so it takes one case of each sort to fill both.
        if (caso.retificadora)
            declaracao.SetNumeroReciboDeclaracaoAnterior(ClasseNumeroRecibo::GerarNumero("1234567890"));
        else
            declaracao.SetNumeroReciboUltimaDeclaracao(ClasseNumeroRecibo::GerarNumero("0987654321"));
        // The values have different shapes on purpose: codes with leading zeros and a check digit
        // that is a letter, which would be lost if they were handled as numbers.
        InformacoesBancarias &banco = declaracao.GetInformacoesBancarias();
        banco.SetDebitoAutomatico(true);
        banco.SetCodigoBanco("001");
        banco.SetCodigoAgencia("1234");
        banco.SetDVAgencia("5");
        banco.SetContaCorrente("123456789");
        banco.SetDVContaCorrente("X");
        // In the simplified model the cast gives null and the block is skipped; there the
        // complementary tax and the tax withheld are typed in OutrosRendimentosEImpostoPago
        // instead.
        if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(&declaracao)) {
            completa->SetImpostoComplementar(Pouco());
            completa->SetImpostoPagoExterior(Pouco());
            completa->SetImpRendaFonteLei(Pouco());
        }
        f.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(declaracao.GetIdDeclaracao());

        Contribuinte &contribuinte = *f.Registro<CadastroContribuintes>(id).Recuperar();
        contribuinte.SetDataNascimento(DataHora::Codificar(1970, 8, 15));
        contribuinte.SetTituloEleitoral("1234567890108");
        contribuinte.SetNaturezaOcupacao({"11", "Empregado de empresa do setor privado"});
        contribuinte.SetOcupacaoPrincipal({"101", "Diretor de empresa"});
        // The address is put together in a local object and copied into the declarant at the end.
        // What both kinds of address share is set outside the branch.
        Endereco endereco;
        endereco.SetTipoEndereco(caso.enderecoNoExterior ? Endereco::NoExterior : Endereco::NoBrasil);
        endereco.SetLogradouro("DAS FLORES");
        endereco.SetNumero("100");
        endereco.SetComplemento("APTO 12");
        endereco.SetBairro("CENTRO");
        endereco.SetEmail("ana@exemplo.com.br");
        endereco.SetContactarViaEmail(true);
        // An address abroad has a city as free text, a country code and a postal code with
        // letters; one in Brazil has a type of street, a state and a municipality. Neither branch
        // sets the fields of the other, so two cases, one of each, are needed to fill the whole
        // address.
        if (caso.enderecoNoExterior) {
            endereco.SetCEP("N1C4A5");
            endereco.SetCidade("LISBOA");
            endereco.SetCodigoExterior("002");
            endereco.SetCodigoPais("249");
            endereco.SetDDDFone("0351");
            endereco.SetDDDFax("0351");
        } else {
            endereco.SetTipoLogradouro("RUA");
            endereco.SetCEP("01310100");
            endereco.SetUF({"SP", "São Paulo"});
            endereco.SetMunicipio({"7107", "São Paulo"});
            endereco.SetDDDFone("11");
            endereco.SetDDDFax("11");
        }
        endereco.SetNumeroFone("32145678");
        endereco.SetNumeroFax("32145679");
        contribuinte.SetEndereco(std::make_unique<Endereco>(endereco));
        f.Registro<CadastroContribuintes>(id).Salvar();

        Conjuge &conjuge = *f.Registro<CadastroConjuges>(id).Recuperar();
        conjuge.SetCPF(CpfConjuge);
        conjuge.SetBaseCalculo(V());
        conjuge.SetImpostoRetidoFonte(V());
        conjuge.SetRendIsentos(V());
        conjuge.SetRendTribExclusiva(V());
        conjuge.SetBensComunsInformados(1);
        // The spouse of the first declares in the simplified model, the only one with a carnê-leão.
        conjuge.SetEhSimplificada(caso.retificadora ? 0 : 1);
        // Follows the same condition as the spouse's model set just above: the two have to change
        // together, or an amount would be typed for a spouse whose model does not have it.
        if (!caso.retificadora)
            conjuge.SetCarneLeao(V());
        f.Registro<CadastroConjuges>(id).Salvar();

        Inventariante &inventariante = *f.Registro<CadastroInventariantes>(id).Recuperar();
        inventariante.SetCPFInventariante(CpfConjuge);
        inventariante.SetNomeInventariante("JOSE DE ARAUJO");
        inventariante.SetEndInventariante("RUA DO INVENTARIO, 5");
        f.Registro<CadastroInventariantes>(id).Salvar();
    }

    // Enters the dependants and, in the complete model only, the alimentandos. The keys given here
    // are what other records point to, so they must not be changed alone: the payments in Listas()
    // name dependant 1 and alimentando 2.
    void Pessoas()
    {
        // The key also makes the birth date, so it has to be a valid month: key 2 gives
        // 1992-02-12. Keys are entered as 2, 1, 3, so a key can never be mistaken for the position
        // in the list.
        const auto dependente = [&](int chave, const char *codigo, const char *nome, const std::string &cpf) {
            auto item = std::make_unique<Dependente>(Cpf);
            item->SetChaveBeneficiario(chave);
            item->SetCodigo(codigo);
            item->SetNome(nome);
            item->SetDataNascimento(DataHora::Codificar(1990 + chave, chave, 10 + chave));
            item->SetCPF(cpf);
            f.Lista<CadastroDependentes>(id).Incluir(std::move(item));
        };
        dependente(2, "31", "MARIA DE ARAUJO", CpfConjuge);
        dependente(1, "21", "PEDRO DE ARAUJO", CpfDependente);
        dependente(3, "11", "ANTONIO DE ARAUJO", "98765432100");
        f.Lista<CadastroDependentes>(id).Salvar();
        if (!caso.completa)
            return;
        for (const auto &[chave, nome] : {std::pair {2, "LUCIA SOUZA"}, std::pair {1, "CARLOS SOUZA"}}) {
            auto alimentando = std::make_unique<Alimentando>();
            alimentando->SetChave(chave);
            alimentando->SetNome(nome);
            f.Lista<CadastroAlimentandos>(id).Incluir(std::move(alimentando));
        }
        f.Lista<CadastroAlimentandos>(id).Salvar();
    }

    // Enters the incomes from companies, the profits and the detailed lines in both models, and
    // then the remaining incomes in the records that belong to the model of the case.
    void Rendimentos()
    {
        // The declarant's and the dependants' incomes are two separate lists chosen by this flag.
        // Each is filled and saved within its own pass.
        for (const bool dependentes : {false, true}) {
            f.Lista<CadastroRendPJ>(id, dependentes).Recuperar();
            for (const auto &[cnpj, nome] :
                 {std::pair {OutroCnpj, "EMPRESA B SA"}, std::pair {Cnpj, "EMPRESA A LTDA"}}) {
                auto rendimento = RendPJ::CreateSemCPF();
                rendimento->SetCGCCPF(cnpj);
                rendimento->SetNomeFontePagadora(nome);
                // A dependant's row needs both the mark and the CPF of the person who earned it;
                // the declarant's rows carry neither.
                if (dependentes) {
                    rendimento->SetEhDependente(true);
                    rendimento->SetCpfBeneficiario(CpfDependente);
                }
                // The factor makes these the largest amounts of the declaration, so that tax
                // remains to be paid. In a complete first declaration the counter stands at 8
                // here, so the first income is 90.37 * 100 = 9037.00 and the tax withheld from it
                // is 10.11.
                rendimento->SetRendimentos(V() * 100);
                rendimento->SetImpostoRetidoFonte(Pouco());
                // Only the complete model takes the social security and the thirteenth salary per
                // company. The simplified one has the thirteenth as one total for the declarant
                // and one for the dependants, typed further down.
                if (caso.completa) {
                    rendimento->SetPrevidenciaOficial(Pouco());
                    rendimento->SetDecimoTerceiro(V());
                }
                f.Lista<CadastroRendPJ>(id, dependentes).Incluir(std::move(rendimento));
            }
            f.Lista<CadastroRendPJ>(id, dependentes).Salvar();
        }
        // The key decides the company too: key 1 is the declarant's profit, paid by the first
        // company, and key 2 the dependant's, paid by the second. The higher key is entered first.
        for (const auto &[chave, tipo] : {std::pair {2, "Dependente"}, std::pair {1, "Titular"}}) {
            auto lucro = std::make_unique<RendLucrosDividendos>();
            lucro->SetChave(chave);
            lucro->SetTipo(tipo);
            lucro->SetCNPJ(chave == 1 ? Cnpj : OutroCnpj);
            lucro->SetNome(chave == 1 ? "COMPANHIA UM SA" : "COMPANHIA DOIS SA");
            lucro->SetValor(V());
            f.Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista)
                .Incluir(std::move(lucro));
        }
        f.Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Salvar();
        // The lists are asked of the family itself, so a list added there is filled without a
        // change here. The list's name is part of the text of each line, which makes a line that
        // ends up in the wrong list recognisable.
        for (const std::string &lista : FamiliaRendEspecificacoes::Listas()) {
            f.Lista<CadastroRendEspecificacoes>(id, lista).Recuperar();
            for (const int chave : {2, 1}) {
                auto linha = std::make_unique<RendEspecificacao>();
                linha->SetChave(chave);
                linha->SetNome("ESPECIFICACAO " + std::to_string(chave) + " DE " + lista);
                linha->SetValor(V());
                f.Lista<CadastroRendEspecificacoes>(id, lista).Incluir(std::move(linha));
            }
            f.Lista<CadastroRendEspecificacoes>(id, lista).Salvar();
        }
        if (caso.completa)
            IsentosEExclusivos();
        else
            OutrosRendimentosEImpostoPago();
    }

    // Types the exempt and the exclusively taxed incomes of the complete model, which keeps them
    // in two records, item by item. Each record needs a save of its own.
    void IsentosEExclusivos()
    {
        RendIsentosNaoTributaveis &isentos = *f.Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
        isentos.SetIsentoBolsa(V());
        isentos.SetIsentoIndenizacao(V());
        isentos.SetIsentoLucros(V());
        isentos.SetIsentoAposentadoria(V());
        isentos.SetIsentoPensao(V());
        isentos.SetIsentoPeculio(V());
        isentos.SetIsentoPoupanca(V());
        isentos.SetIsentoSocio(V());
        isentos.SetIsentoPatrimonio(V());
        isentos.SetIsentoOutros(V());
        isentos.SetIsentoDescricao("BOLSA DE ESTUDOS");
        isentos.SetRendDependentes(V());
        isentos.SetAvisoPequeno(V());
        isentos.SetAvisoUnico(V());
        isentos.SetAvisoMoeda(V());
        isentos.SetAvisoOutros(V());
        f.Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();

        RendTribExclusiva &exclusivos = *f.Registro<CadastroRendTribExclusiva>(id).Recuperar();
        exclusivos.SetRendAplicacoesFinanceiras(V());
        exclusivos.SetOutros(V());
        exclusivos.SetDescricaoOutros("PREMIOS");
        exclusivos.SetRendDependentes(V());
        f.Registro<CadastroRendTribExclusiva>(id).Salvar();
    }

    // The simplified model's counterpart: a single record of totals, mostly in pairs of declarant
    // and dependants. The four taxes take small values from Pouco(), the incomes take V(), so that
    // the taxes do not use up the balance due.
    void OutrosRendimentosEImpostoPago()
    {
        RendImpostoPago &pago = *f.Registro<CadastroRendImpostoPago>(id).Recuperar();
        pago.SetRendTribPFImpPago(V());
        pago.SetRendTribPFImpPagoDependentes(V());
        pago.SetImpComplementarPFImpPago(Pouco());
        pago.SetImpComplementarPFImpPagoDependentes(Pouco());
        pago.SetRendTribIsenNTribPFImpPago(V());
        pago.SetRendTribIsenNTribDependentes(V());
        pago.SetLucrosDividendos(V());
        pago.SetLucrosDividendosDependentes(V());
        pago.SetRendTribExclPFImpPago(V());
        pago.SetRendTribExclDependentes(V());
        pago.SetRendTribExcl13Titular(V());
        pago.SetRendTribExcl13Dependentes(V());
        pago.SetImpRendFonteTit(Pouco());
        pago.SetImpRendFonteDep(Pouco());
        f.Registro<CadastroRendImpostoPago>(id).Salvar();
    }

    // Fills the lists whose rows are made one by one: payments, assets, debts and donations. A row
    // is handed to the list by moving it, so it must be complete before Incluir, and the list is
    // saved once after its last row.
    void Listas()
    {
        if (caso.completa) {
            // Codes out of order, two of one code apart from each other; the payments of instruction
            // name a dependant and an alimentando.
            const struct
            {
                const char *codigo;
                const char *nome;
                // The key of the person the payment was for, or 0 for none: 1 is PEDRO among the
                // dependants, and 2 is LUCIA among the alimentandos, not the dependant who also
                // has key 2.
                int chave;
            } pagamentos[] = {{"10", "HOSPITAL NO EXTERIOR", 0},
                              {"03", "ESCOLA DO PEDRO", 1},
                              {"09", "HOSPITAL SAO PAULO", 0},
                              {"10", "CLINIQUE DE PARIS", 0},
                              {"05", "ESCOLA DA LUCIA", 2}};
            // Entered as 10, 03, 09, 10, 05 and expected back from the file as 03, 05, 09, 10, 10.
            // The hospital must still come before the clinic, the order in which they were
            // entered; a sort that also used the name would turn the two around.
            for (const auto &dados : pagamentos) {
                auto pagamento = std::make_unique<Pagamento>(Cpf);
                pagamento->SetCodigo(dados.codigo);
                pagamento->SetNIBeneficiario(n % 2 ? Cnpj : OutroCnpj);
                pagamento->SetNIT("12345678901");
                pagamento->SetNome(dados.nome);
                pagamento->SetChaveDependente(dados.chave);
                pagamento->SetValorPago(Pouco());
                pagamento->SetValorDedutivel(Pouco());
                f.Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
            }
            f.Lista<CadastroPagamentos>(id).Salvar();
        }

        // The second value is the country, and 0 stands for Brazil. Location and country code both
        // come from it, so they cannot contradict each other.
        for (const auto &[codigo, pais] : {std::pair {"21", 0}, std::pair {"12", 249}, std::pair {"61", 0}}) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo(codigo);
            bem->SetDiscriminacao(std::string("BEM DE CODIGO ") + codigo);
            bem->SetLocalizacao(pais ? Bem::Exterior : Bem::Brasil);
            bem->SetCodigoPais(pais);
            bem->SetValorAnoAnterior(V());
            bem->SetValorAnoAtual(V());
            f.Lista<CadastroBens>(id).Incluir(std::move(bem));
        }
        f.Lista<CadastroBens>(id).Salvar();
        for (const char *codigo : {"16", "11"}) {
            auto divida = std::make_unique<Divida>();
            divida->SetCodigo(codigo);
            divida->SetDiscriminacao(std::string("DIVIDA DE CODIGO ") + codigo);
            divida->SetValorAnoAnterior(V());
            divida->SetValorAnoAtual(V());
            f.Lista<CadastroDividas>(id).Incluir(std::move(divida));
        }
        f.Lista<CadastroDividas>(id).Salvar();
        // The pairs are entered with the higher number and the later name first, so sorting by
        // either would move them.
        for (const auto &[ni, partido] :
             {std::pair {OutroCnpj, "PARTIDO B"}, std::pair {Cnpj, "PARTIDO A"}}) {
            auto eleicao = std::make_unique<Eleicao>();
            eleicao->SetNI(ni);
            eleicao->SetDescricao(partido);
            eleicao->SetValorDoacao(V());
            f.Lista<CadastroEleicoes>(id).Incluir(std::move(eleicao));
        }
        f.Lista<CadastroEleicoes>(id).Salvar();
    }

    // Fills the tables that have a row for each month. The rows are already there once the table
    // is fetched, so they are looked up by month and changed in place, and nothing is added.
    void Meses()
    {
        if (caso.completa)
            for (const bool dependentes : {false, true}) {
                // A reference to the table held by the facade: the changes below reach the rows
                // that Salvar() writes at the end of the pass.
                ColecaoRendimentosPF &rendimentos
                    = *f.Lista<CadastroRendimentosPFExterior>(id, dependentes).Recuperar();
                for (int mes = 1; mes <= 12; ++mes) {
                    RendimentoPFExterior &linha = *rendimentos.BuscarPorMes(mes);
                    linha.SetRendPF(V());
                    linha.SetRendExterior(V());
                    linha.SetPrevidenciaOficial(Pouco());
                    linha.SetDeducaoDependentes(Pouco());
                    linha.SetPensaoAlimenticia(Pouco());
                    linha.SetLivroCaixa(Pouco());
                    linha.SetCarneLeao(Pouco());
                }
                // The dependants' table also names the people it covers. Two CPFs are given, so
                // that losing one or changing their order can be seen; the declarant's table has
                // none to name.
                if (dependentes)
                    rendimentos.GetCPFDependentes() = {CpfDependente, CpfConjuge};
                f.Lista<CadastroRendimentosPFExterior>(id, dependentes).Salvar();
            }

        // Gains every month, so that no loss is carried: the carried losses are typed in January only.
        IIteratorRendaVariavel &operacoes = *f.Lista<CadastroRendaVariavel>(id).Recuperar();
        for (int mes = 1; mes <= 12; ++mes) {
            RendaVariavel &linha = *operacoes.BuscarPorMes(mes);
            // Common operations and day trades have the same set of markets. Counting up to
            // QuantidadeMercados fills a market added to the enumeration without a change here.
            for (GanhosLiquidosPerdas *ganhos : {&linha.GetGCComuns(), &linha.GetGCDayTrade()})
                for (int mercado = 0; mercado < GanhosLiquidosPerdas::QuantidadeMercados; ++mercado)
                    ganhos->SetValor(static_cast<GanhosLiquidosPerdas::Mercado>(mercado), V());
            // The losses and the withheld tax brought from before the year exist only in January,
            // where the year starts.
            if (mes == 1) {
                linha.SetResultNegAteMesAnteriorOpComuns(V());
                linha.SetResultNegAteMesAnteriorOpDayTrade(V());
                linha.SetIRFonteDayTradeAnteriorJaneiro(Pouco());
            }
            linha.SetIRFonteDayTradeMes(Pouco());
            linha.SetImpostoRendaFonteLei(Pouco());
            linha.SetImpostoPago(Pouco());
        }
        f.Lista<CadastroRendaVariavel>(id).Salvar();
        IIteratorRendaVariavelPlanilha &fundos = *f.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar();
        for (int mes = 1; mes <= 12; ++mes) {
            RendaVariavelPlanilha &linha = *fundos.BuscarPorMes(mes);
            linha.SetResutadoLiqMes(V());
            linha.SetResutadoNegMesAnt(V());
            linha.SetBaseCalculoImposto(V());
            linha.SetPrejuizoCompensar(V());
            // A fixed rate for the twelve months. Taxa() would not do, since its values run up to
            // 96.25.
            linha.SetAliquotaImposto(0.2);
            linha.SetImpostoDevido(V());
            linha.SetImpostoPago(V());
        }
        f.Lista<CadastroRendaVariavelPlanilha>(id).Salvar();
    }

    // Fills the rural activity twice, in Brazil and abroad, and then the revenues and expenses,
    // which have a different shape on each side: by month in Brazil and by country abroad.
    void AtividadeRural()
    {
        for (const bool exterior : {false, true}) {
            // Written into the names and descriptions, so that a record of one side that turns up
            // on the other is recognised by its text.
            const std::string lado = exterior ? "EXTERIOR" : "BRASIL";
            f.Lista<CadastroIdentificacaoAR>(id, exterior).Recuperar(0);
            // The second character of the code selects the values that differ between the two
            // properties: "01" is explored under condition 2 and "02" under condition 3.
            for (const char *codigo : {"02", "01"}) {
                auto imovel = std::make_unique<IdentificacaoAR>();
                imovel->SetPais(AtividadeRural::Pais(exterior));
                imovel->SetCodigo(codigo);
                imovel->SetNomeImovel("FAZENDA " + lado + " " + codigo);
                imovel->SetLocalizacaoImovel("ESTRADA " + std::string(codigo));
                imovel->SetArea(++n + 0.5);
                imovel->SetParticipacao(Taxa());
                imovel->SetCondicaoExploracao(codigo[1] == '1' ? "2" : "3");
                // A property abroad has to stay without this number: the copy test lists that
                // field among those no person types and fails if it is filled.
                if (!exterior)
                    imovel->SetNumeroDVN(codigo[1] == '1' ? "12345678" : "87654321");
                f.Lista<CadastroIdentificacaoAR>(id, exterior).Incluir(std::move(imovel));
            }
            f.Lista<CadastroIdentificacaoAR>(id, exterior).Salvar();
            IIteratorRebanhoAR &rebanhos = *f.Lista<CadastroRebanhoAR>(id, exterior).Recuperar();
            // The five kinds of animal have their rows from the start, so these are looked up by
            // code and changed in place.
            for (int especie = 1; especie <= 5; ++especie) {
                RebanhoAR &rebanho = *rebanhos.BuscarPorCodigo(especie);
                // The 1000 keeps the herd positive after what leaves it. If the initial stock is
                // made with the counter at 500, the row holds 1500 + 501 + 502 - 503 - 504 = 1496.
                rebanho.SetEstoqueInicial(1000 + ++n);
                rebanho.SetAquisicoes(++n);
                rebanho.SetNascidos(++n);
                rebanho.SetConsumosPerdas(++n);
                rebanho.SetVendas(++n);
            }
            f.Lista<CadastroRebanhoAR>(id, exterior).Salvar();
            f.Lista<CadastroBensAR>(id, exterior).Recuperar(0);
            for (const char *codigo : {"05", "01"}) {
                auto bem = std::make_unique<BemAR>();
                bem->SetPais(AtividadeRural::Pais(exterior));
                bem->SetCodigo(codigo);
                bem->SetDiscriminacao("BEM RURAL " + lado + " " + codigo);
                bem->SetValorAnoAtual(V());
                // The country of the asset is a field apart from Pais, which only tells the two
                // sides of the activity.
                bem->SetPaisBem(exterior ? 249 : 105);
                f.Lista<CadastroBensAR>(id, exterior).Incluir(std::move(bem));
            }
            f.Lista<CadastroBensAR>(id, exterior).Salvar();
            f.Lista<CadastroDividasAR>(id, exterior).Recuperar(0);
            // These debts have no code, so the text alone tells them apart. B is entered before A
            // to show whether their order is kept.
            for (const char *nome : {"FINANCIAMENTO B", "FINANCIAMENTO A"}) {
                auto divida = std::make_unique<DividaAR>();
                divida->SetPais(AtividadeRural::Pais(exterior));
                divida->SetDiscriminacao(nome + std::string(" ") + lado);
                divida->SetContraidaAnoAnterior(V());
                divida->SetContraidaAnoAtual(V());
                divida->SetPagaAnoAtual(V());
                f.Lista<CadastroDividasAR>(id, exterior).Incluir(std::move(divida));
            }
            f.Lista<CadastroDividasAR>(id, exterior).Salvar();
            // In Brazil the arbitration is worked out from the revenue; abroad it is typed.
            ResultadoAR &resultado = *f.Cadastro<CadastroResultadoAR>().Recuperar(id, exterior);
            // Losses of earlier years are kept by the complete model only; converting to the
            // simplified one sets them to zero, as the conversion's test shows.
            if (caso.completa)
                resultado.SetPrejuizoExercicioAnterior(V());
            if (exterior)
                resultado.SetOpcaoArbitramento(V());
            resultado.SetReceitaRecebidaAnoAtualVendaEntregaFutura(V());
            resultado.SetValorAdiantamentoAteAnoAnterior(V());
            f.Cadastro<CadastroResultadoAR>().Salvar(id, exterior);
        }
        // Brazil has one row per month, already in the table, with a revenue and an expense in
        // each.
        IIteratorReceitasDespesasAR &meses = *f.Lista<CadastroReceitasDespesasAR>(id).Recuperar();
        for (int mes = 1; mes <= 12; ++mes) {
            meses.BuscarPorMes(mes)->SetReceitaBrutaMensal(V());
            meses.BuscarPorMes(mes)->SetDespesaCusteioInvestimento(V());
        }
        f.Lista<CadastroReceitasDespesasAR>(id).Salvar();
        f.Lista<CadastroReceitasDespesasExteriorAR>(id).Recuperar();
        // Abroad there is one row per country, which has to be created and included. 249 goes in
        // before 5, so a list sorted by country would come out the other way round.
        for (const int pais : {249, 5}) {
            auto receita = std::make_unique<ReceitaDespesaExteriorAR>();
            receita->SetCodigoPais(pais);
            receita->SetReceitaBrutaTotal(V());
            receita->SetDespesaCusteioInvestimento(V());
            receita->SetResultadoDolar(V());
            f.Lista<CadastroReceitasDespesasExteriorAR>(id).Incluir(std::move(receita));
        }
        f.Lista<CadastroReceitasDespesasExteriorAR>(id).Salvar();
    }

    // The part every kind of asset sold shares: the buyer, the sale, its assessment and its months.
    void Venda(BemGanhoCapital &bem, const std::string &cpf, int item)
    {
        // The owner's CPF and the item number together identify a sale, since the items of both
        // people are entered in the same list.
        bem.SetCPFContribuinte(cpf);
        bem.SetNumeroItem(item);
        // The buyer is a company in the declarant's sales and a person in the dependant's, so both
        // lengths of document number are carried.
        bem.SetCGCCPFAdquirente(cpf == Cpf ? Cnpj : CpfConjuge);
        bem.SetNomeAdquirente("COMPRADOR DO ITEM " + std::to_string(item));
        bem.SetDescricaoBem("BEM VENDIDO " + std::to_string(item) + " DE " + cpf);
        // The marks are switched on even where they would hardly go together in a real sale: a
        // mark left off would look the same whether it was carried or lost.
        bem.SetIndFichaIdentif(true);
        bem.SetIndFichaCalculo(true);
        bem.SetIndFichaPrazo(true);
        bem.SetIndFichaApuracao(true);
        bem.SetIndConjuntoBensBaixoVlr(true);
        bem.SetIndAlienacaoPrazo(true);
        bem.SetIndBemIsentoPeqValor(true);
        bem.SetDataAlienacao(Data());
        // The amounts are independent of one another; the gain is not the sale less the cost. The
        // fixture tests that values are carried, not how they are worked out, so no check of the
        // arithmetic should be built on them.
        bem.SetAlienacao(V());
        bem.SetCusto(V());
        bem.SetResultado1(V());
        bem.SetResultado2(V());
        bem.SetGanhoCapital(V());
        bem.SetImpostoDevido(V());
        bem.SetImpostoRendaFonte(V());
        bem.SetImpostoAposComp(V());
        bem.SetIsento(V());
        bem.SetExclusivo(V());
        bem.SetImpostoPago(V());
        bem.SetTotalRecebidoPrazo(V());
        // The collection already has its twelve lines, which are fetched by month and filled in
        // place. A line uses 11 steps of the counter, so a call of Venda advances it by 145 in
        // all: 13 before the loop and 132 within it.
        for (int mes = 1; mes <= 12; ++mes) {
            CalculoPrazoGanhoCapital &linha = *bem.GetColecaoCPGC().GetItem(mes);
            linha.SetRecebido(V());
            linha.SetPercentDiferimento(Taxa());
            linha.SetGanhoCapital(V());
            linha.SetImpostoDevido(V());
            linha.SetImpostoRendaFonte(V());
            linha.SetImpostoAposComp(V());
            linha.SetImpostoPago(V());
            linha.SetAplicado(V());
            linha.SetPercentAplica(Taxa());
            linha.SetGanhoAposAplica(V());
            linha.SetImpDevAplica(V());
        }
    }

    // What real estate and movable assets add to the common part. Shares are not of this type, so
    // their acquisition dates are given in the cost worksheet instead.
    void Operacao(BemComumImovelMovelGanhoCapital &bem)
    {
        bem.SetDataAquisicao(Data());
        bem.SetDescricaoOperacao("COMPRA E VENDA");
    }

    // Each kind of asset of the declarant and of a dependant, the declarant's numbered after the
    // dependant's and listed first; the totals of both.
    void GanhosDeCapital()
    {
        // The totals are entered in the opposite order to the sales below, dependant first, and
        // saved before any sale is entered.
        for (const std::string &cpf : {CpfDependente, Cpf}) {
            TransportesGanhoCapital transporte;
            transporte.SetCPFContribuinte(cpf);
            transporte.SetTotalExclusivo(V());
            transporte.SetTotalPequenoValor(V());
            transporte.SetTotalUnicoImovel(V());
            transporte.SetTotalReducao(V());
            transporte.SetTotalImpostoPago(V());
            f.Cadastro<CadastroGanhosCapital>().IncluirTransporte(id, transporte);
        }
        f.Cadastro<CadastroGanhosCapital>().SalvarTransportes(id);

        // Shared by the three kinds of asset. The declarant has item 2 and comes first, the
        // dependant has item 1, so sorting by number and keeping the order of entry give different
        // lists.
        const std::pair<std::string, int> vendas[] = {{Cpf, 2}, {CpfDependente, 1}};
        f.Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
        for (const auto &[cpf, item] : vendas) {
            auto imovel = std::make_unique<BemImovelGanhoCapital>();
            Venda(*imovel, cpf, item);
            Operacao(*imovel);
            // The declarant's reduction is deferred, the dependant's single.
            const bool unica = cpf != Cpf;
            // The flag has to agree with the number of reductions created further down: one when
            // it is set, two otherwise.
            imovel->SetIndReducaoUnica(unica);
            imovel->SetCustoPermuta(V());
            imovel->SetFatorReducao60(Taxa());
            imovel->SetValorReducao60(V());
            imovel->SetValorResultadoAposReduc60(V());
            imovel->SetFatorReducao35(Taxa());
            imovel->SetValorReducao35(V());
            imovel->SetValorResultadoAposReduc35(V());
            imovel->SetValorAplicado(V());
            imovel->SetPercentualAplicado(Taxa());
            imovel->SetValorGanhoAposValorAplicado(V());
            imovel->SetValorImpostoDevidoAposReAplicado(V());
            imovel->SetTotalReducaoDiferida(V());
            imovel->SetResultado3(V());
            imovel->SetEnderecoLogradouro("RUA DO IMOVEL " + std::to_string(item));
            imovel->SetEnderecoNumero("12");
            imovel->SetEnderecoComplemento("CASA 2");
            imovel->SetEnderecoBairro("JARDIM");
            imovel->SetEnderecoCEP("13010000");
            imovel->SetEnderecoMunicipio("CAMPINAS");
            imovel->SetEnderecoUF("SP");
            imovel->SetIndRedAmpliacaoReforma(true);
            imovel->SetIndRedAquisParcelada(true);
            imovel->SetIndPropriedadeOutroImov(true);
            imovel->SetIndOutraAlienacao(true);
            imovel->SetIndUnicoImovel(true);
            imovel->SetIndFichaReducao(true);
            imovel->SetIndReforma("S");
            imovel->SetIndMP252("M");
            // Two works in the same year, November before March, so that only the month can put
            // them in order.
            std::vector<std::unique_ptr<ReformaImovelGanhoCapital>> reformas;
            for (const char *mes : {"11", "03"}) {
                auto reforma = std::make_unique<ReformaImovelGanhoCapital>();
                reforma->SetAno("1995");
                reforma->SetMes(mes);
                reforma->SetParcela(V());
                reforma->SetCoeficienteCusto(Taxa());
                reforma->SetPercentualReducaoParcela(Taxa());
                reforma->SetPercentualReducaoFinal(Taxa());
                reformas.push_back(std::move(reforma));
            }
            // Ownership passes in steps: the works to the vector, the vector to the collection,
            // the collection to the property and the property to the store. After each move the
            // source must not be used again.
            imovel->SetColecaoReforma(
                std::make_unique<ColecaoReformaImovelGanhoCapital>(std::move(reformas)));
            std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> reducoes;
            for (const char *ano : {"1990", "1985"}) {
                auto reducao = std::make_unique<ReducaoImovelGanhoCapital>();
                reducao->SetAno(ano);
                reducao->SetPercentualReducao(Taxa());
                reducao->SetReducao(V());
                reducao->SetParcela(V());
                reducao->SetCoeficienteCusto(Taxa());
                reducao->SetPassivelReducao(V());
                reducoes.push_back(std::move(reducao));
                // The dependant's single reduction stops after 1990; the declarant's deferred one
                // goes on to 1985, again with the later year first.
                if (unica)
                    break;
            }
            imovel->SetColecaoReducao(
                std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(reducoes)));
            f.Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(imovel));
        }
        f.Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);

        f.Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(id);
        for (const auto &[cpf, item] : vendas) {
            auto movel = std::make_unique<BemMovelGanhoCapital>();
            Venda(*movel, cpf, item);
            Operacao(*movel);
            f.Cadastro<CadastroGanhosCapital>().IncluirBemMovel(id, std::move(movel));
        }
        f.Cadastro<CadastroGanhosCapital>().SalvarBensMoveis(id);

        f.Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(id);
        for (const auto &[cpf, item] : vendas) {
            auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
            // Shares take the common part but not Operacao(), and add the company, the kinds of
            // share sold and the worksheet of their cost.
            Venda(*participacao, cpf, item);
            participacao->SetCNPJSociedade(cpf == Cpf ? Cnpj : OutroCnpj);
            participacao->SetNomeSociedade("SOCIEDADE DO ITEM " + std::to_string(item));
            participacao->SetCidadeSociedade("CAMPINAS");
            participacao->SetSiglaUF("SP");
            participacao->SetIndFichaCusto(true);
            participacao->SetEspecie("A");
            std::vector<std::unique_ptr<CustoAquisicaoParticipacaoSocietaria>> custos;
            for (const int especie : {7, 2}) {
                auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
                custo->SetCodigoEspecie(especie);
                custo->SetDescricaoEspecie(especie == 2 ? "ACAO ORDINARIA NOMINATIVA" : "QUOTAS");
                // The quantity is a whole number, and the line below uses the counter without
                // advancing it. With the counter at 700 the quantity is 1700 and the weighted
                // value 701.2345, which has four decimals where V() gives two.
                custo->SetQuantidadeAlienada(1000 + ++n);
                custo->SetValorPonderado(1.2345L + n);
                custo->SetValorCusto(V());
                custos.push_back(std::move(custo));
            }
            participacao->SetColecaoCAGC(
                std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(std::move(custos)));
            // The delivery format has no record for this worksheet, and the copy test expects it
            // to be missing after the restore. It must be filled all the same, or its loss could
            // not be seen.
            std::vector<std::unique_ptr<PlanilhaApuracaoCusto>> planilha;
            for (int linha = 2; linha >= 1; --linha) {
                auto custo = std::make_unique<PlanilhaApuracaoCusto>();
                custo->SetNumeroItem(linha);
                custo->SetCodigoEspecie(linha + 1);
                custo->SetDataAquisicao(Data());
                custo->SetCodigoHistorico(linha + 3);
                custo->SetQuantidadeEntrada(V());
                custo->SetCustoEntrada(V());
                custo->SetCoeficienteCusto(Taxa());
                custo->SetCustoAtualizado(V());
                custo->SetQuantidadeSaida(V());
                custo->SetCustoSaida(V());
                custo->SetQuantidadeSaldo(V());
                custo->SetSaldo(V());
                custo->SetSaldoCustoMedioPonderado(V());
                planilha.push_back(std::move(custo));
            }
            participacao->SetColecaoPACGC(
                std::make_unique<ColecaoPlanilhaApuracaoCustoGanhoCapital>(std::move(planilha)));
            f.Cadastro<CadastroGanhosCapital>().IncluirParticipacao(id, std::move(participacao));
        }
        f.Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(id);
    }

    // Sets the owner and the number that tie an item to its person. It takes the common base type,
    // so it serves the whole items and also the two parts of a mixed one.
    void Identificar(VariacaoCambial &item, const std::string &cpf, int numero)
    {
        item.SetCPFContribuinte(cpf);
        item.SetNumeroItem(numero);
    }

    // Makes a new identification at each call and hands it over to the caller. The two dates move
    // the counter on, so the items that share a number still differ in their dates.
    std::unique_ptr<IdentificacaoVC> IdentificacaoDaVenda(int numero)
    {
        auto identificacao = std::make_unique<IdentificacaoVC>();
        identificacao->SetNomeAdquirente("COMPRADOR ESTRANGEIRO " + std::to_string(numero));
        identificacao->SetNumeroAdquirente(Cnpj);
        identificacao->SetDescricaoBem("APARTAMENTO " + std::to_string(numero) + " EM LISBOA");
        identificacao->SetEnderecoBem("RUA AUGUSTA " + std::to_string(numero));
        identificacao->SetDescricaoOperacao("VENDA A PRAZO");
        identificacao->SetDataAquisicao(Data());
        identificacao->SetDataAlienacao(Data());
        identificacao->SetIndicadorPrestacao(true);
        return identificacao;
    }

    // Fills the 13 amounts that the assessment in reais and the one in foreign currency have in
    // common; what is particular to each is added by EmReais and EmMoedaEstrangeira.
    void Apuracao(ApuracaoVC &apuracao)
    {
        apuracao.SetAquisicao(V());
        apuracao.SetAlienacao(V());
        apuracao.SetTotalRecebidoParcelas(V());
        apuracao.SetTotalCustoParcelas(V());
        apuracao.SetGanhoCapital1(V());
        apuracao.SetTotalReducao(V());
        apuracao.SetGanhoCapital2(V());
        apuracao.SetTotalImpostoDevido(V());
        apuracao.SetTotalImpostoPago(V());
        apuracao.SetGanhoCapital3(V());
        apuracao.SetReducao7713(V());
        apuracao.SetReducaoMP252(V());
        apuracao.SetCompensacaoMP252(V());
    }

    // The date follows the order number: instalment 1 falls on 10 March 2006 and instalment 2 on
    // 10 April, so sorting by date and by number agree. The order is used as an offset to the
    // month and so cannot go above 10.
    void Parcela(PrazoVC &parcela, int ordem)
    {
        parcela.SetDataRecebimentoParcela(DataHora::Codificar(2006, 2 + ordem, 10));
        parcela.SetNumeroOrdem(ordem);
        parcela.SetRecebidoParcela(V());
        parcela.SetCustoParcela(V());
        parcela.SetGanhoCapital1Parcela(V());
        parcela.SetReducaoParcela(V());
        parcela.SetGanhoCapital2Parcela(V());
        parcela.SetImpostoDevidoParcela(V());
        parcela.SetImpostoPagoParcela(V());
        parcela.SetReducaoParcelaMP252(V());
        parcela.SetCompensacaoParcelaMP252(V());
        parcela.SetGanhoCapital3Parcela(V());
    }

    // The reais part of an item: its result, the adjustment and two instalments, the later first.
    void EmReais(ApuracaoVCReal &apuracao)
    {
        Apuracao(apuracao);
        apuracao.SetIndUltimaParcela(true);
        apuracao.SetDataUltimaParcela(Data());
        apuracao.SetReducaoAjuste(V());
        apuracao.SetGanhoCapital4(V());
        apuracao.SetImpostoAjuste(V());
        apuracao.SetSaldoImpostoAjuste(V());
        apuracao.SetImpostoPagoAjuste(V());
        apuracao.SetReducaoAjusteMP(V());
        apuracao.SetCompensacaoAjusteMP(V());
        apuracao.SetGanhoCapital5(V());
        apuracao.SetGanhoCapital6(V());
        apuracao.SetIndFichaAjuste(true);
        std::vector<std::unique_ptr<PrazoVC>> parcelas;
        // The instalment is put into the vector first and then filled through back(), which stays
        // valid because nothing else is added in between.
        for (const int ordem : {2, 1}) {
            parcelas.push_back(std::make_unique<PrazoVC>());
            Parcela(*parcelas.back(), ordem);
        }
        apuracao.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelas)));
    }

    // The counterpart of EmReais for foreign currency. Its instalments are of a type derived from
    // PrazoVC, so Parcela() fills the common part and only the rate, the gain in reais and the
    // total reduction are added here.
    void EmMoedaEstrangeira(ApuracaoVCEstrangeira &apuracao)
    {
        Apuracao(apuracao);
        apuracao.SetCotacaoVista(2.1372);
        apuracao.SetGanhoCapital1Reais(V());
        std::vector<std::unique_ptr<PrazoVCEstrangeira>> parcelas;
        for (const int ordem : {2, 1}) {
            auto parcela = std::make_unique<PrazoVCEstrangeira>();
            Parcela(*parcela, ordem);
            // Gives 4.3456 for instalment 2 and 3.3456 for instalment 1: rates with four decimals,
            // which would show a format that keeps only two.
            parcela->SetCotacaoDolar(2.3456 + ordem);
            parcela->SetGanhoCapital1Real(V());
            parcela->SetTotalReducaoParcela(V());
            parcelas.push_back(std::move(parcela));
        }
        apuracao.SetColecaoPrazoVCE(std::make_unique<ColecaoPrazoVCEstrangeira>(std::move(parcelas)));
    }

    // Each kind of item of the declarant and of a dependant, numbered against their lists' order; the
    // totals of both.
    void MoedaEstrangeira()
    {
        f.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id);
        // One pass per person enters the four kinds of item with the same number: in reais, in
        // foreign currency, mixed and cash. Nothing is saved until both people and their totals
        // are in.
        for (const auto &[cpf, numero] : {std::pair {Cpf, 2}, std::pair {CpfDependente, 1}}) {
            VariacaoCambialReais reais;
            Identificar(reais, cpf, numero);
            reais.SetIdentificacaoVC(IdentificacaoDaVenda(numero));
            // The item is itself an assessment in reais, so it is filled directly. The mixed item
            // below holds its assessments as separate objects instead.
            EmReais(reais);
            f.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(id, reais);

            VariacaoCambialMEstrangeira estrangeira;
            Identificar(estrangeira, cpf, numero);
            estrangeira.SetIdentificacaoVC(IdentificacaoDaVenda(numero));
            EmMoedaEstrangeira(estrangeira);
            f.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMoedaEstrangeira(id, estrangeira);

            VariacaoCambialMista mista;
            Identificar(mista, cpf, numero);
            mista.SetIdentificacaoVC(IdentificacaoDaVenda(numero));
            auto parteReal = std::make_unique<ApuracaoVCReal>();
            // The parts of a mixed item carry an owner and a number of their own. They must repeat
            // those of the whole, or the parts would name another item.
            Identificar(*parteReal, cpf, numero);
            EmReais(*parteReal);
            mista.SetApuracaoReal(std::move(parteReal));
            auto parteEstrangeira = std::make_unique<ApuracaoVCEstrangeira>();
            Identificar(*parteEstrangeira, cpf, numero);
            EmMoedaEstrangeira(*parteEstrangeira);
            mista.SetApuracaoEstrangeira(std::move(parteEstrangeira));
            std::vector<std::unique_ptr<ImpostoConsolidadoMistoVC>> impostos;
            // The consolidated taxes are entered with September before April. The day is fixed at
            // 30, so a month put here must have at least 30 days.
            for (const int mes : {9, 4}) {
                auto imposto = std::make_unique<ImpostoConsolidadoMistoVC>();
                imposto->SetData(DataHora::Codificar(2006, mes, 30));
                imposto->SetImposto1(V());
                imposto->SetImposto2(V());
                imposto->SetImpostoConsolidado(V());
                impostos.push_back(std::move(imposto));
            }
            mista.SetColecaoICM(std::make_unique<ColecaoImpostoConsolidadoMistoVC>(std::move(impostos)));
            f.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, mista);

            Especie especie;
            Identificar(especie, cpf, numero);
            // The declarant's country comes after the dependant's in the alphabet but is entered
            // first, and the currency follows the country.
            especie.SetNomePais(cpf == Cpf ? "JAPAO" : "EUA");
            especie.SetNomeMoeda(cpf == Cpf ? "IENE" : "DOLAR");
            especie.SetGanhoCapital(V());
            especie.SetImposto(V());
            std::vector<std::unique_ptr<CustoAlienacaoEspecie>> vendas;
            // Two sales of the same currency, number 2 before number 1, with the number repeated
            // in the buyer's name to make them easy to tell apart.
            for (const int venda : {2, 1}) {
                auto custo = std::make_unique<CustoAlienacaoEspecie>();
                custo->SetNumeroItem(venda);
                custo->SetNomeAdquirente("CASA DE CAMBIO " + std::to_string(venda));
                custo->SetAdquirente(Cnpj);
                custo->SetDataAlienacao(Data());
                custo->SetAlienacao(V());
                custo->SetQuantidadeAlienada(V());
                // The unit cost differs only in the fourth decimal: 1.5002 for sale 2 and 1.5001
                // for sale 1, so rounding to cents would make them equal. The divisor must stay a
                // floating-point number, because an integer division would give 0 for both.
                custo->SetCusto(1.5 + venda / 10000.0);
                custo->SetCustoTotal(V());
                custo->SetGanhoCapital(V());
                vendas.push_back(std::move(custo));
            }
            especie.SetColecaoCAE(std::make_unique<ColecaoCustoAlienacaoEspecie>(std::move(vendas)));
            f.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
        }
        // The totals of foreign currency, one record per person, with the dependant before the
        // declarant, the reverse of the items above.
        for (const std::string &cpf : {CpfDependente, Cpf}) {
            TransportesVariacaoCambial transporte;
            transporte.SetCPFContribuinte(cpf);
            transporte.SetIsentoBens(V());
            transporte.SetImpostoBens(V());
            transporte.SetExclusivoBens(V());
            transporte.SetImpostoEspecie(V());
            transporte.SetExclusivoEspecie(V());
            f.Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, transporte);
        }
        // The only save of this section, unlike the capital gains, where each kind is saved apart.
        // It has to come after the last inclusion.
        f.Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    }

    IFachadaZirk &f;
    const IdDeclaracao &id;
    const CasoDeclaracaoCheia &caso;
    // The counter behind the values, advanced before each use. The first V() gives 10.37 and the
    // next 20.37, while Pouco() starts again after 50 steps and Taxa() after 97, so those two can
    // repeat a value. It starts at 0 for each declaration, so the same case gives the same values
    // on each run.
    int n = 0;
};

} // namespace

// The filler is a temporary that ends with this statement, so the references it holds cannot
// outlive the arguments. What remains is what the sections saved through the facade.
void PreencherDeclaracaoCheia(IFachadaZirk &fachada, const IdDeclaracao &id, const CasoDeclaracaoCheia &caso)
{
    DeclaracaoCheia(fachada, id, caso).Preencher();
}

} // namespace zirk::teste
