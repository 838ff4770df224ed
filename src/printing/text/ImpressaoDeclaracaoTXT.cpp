#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include "model/common/DataHora.h"
#include "model/common/Texto.h"
#include "model/common/Validador.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "printing/EnderecoImpresso.h"

#include <utility>

namespace zirk {

void ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(std::shared_ptr<IFachadaZirk> fachada,
                                                     const IdDeclaracao &declaracao, const SrVisible *selecao,
                                                     const std::string &acentuacao)
{
    // An exception leaves here with the job neither sent nor freed: the engine is released on
    // unwinding only, nothing reaches the printer.
    auto imp = std::make_unique<ImpTexto>();
    imp->DefinirAcentuacao(acentuacao);
    DefinirCabecalhoDeclaracao(*imp, declaracao);

    const bool todas = selecao == nullptr;
    auto marcada = [&](bool (SrVisible::*flag)() const) {
        return todas || (selecao->*flag)();
    };

    if (marcada(&SrVisible::GetIdentificacao))
        ImprimirIdentificacao(*imp, *fachada, declaracao);
    // The sections of incomes, tax paid, transports, dependants, payments, assets, debts, spouse,
    // estate, donations, summaries, rural activity and variable income follow here, in that order.

    imp->EnviarImpressora();
}

std::string ImpressaoDeclaracaoTXT::FormatarCep(const std::string &cep)
{
    if (cep.empty())
        return cep;
    std::string r = cep;
    if (r.size() >= 5)
        r.insert(5, "-");
    if (r.size() >= 2)
        r.insert(2, ".");
    return r;
}

void ImpressaoDeclaracaoTXT::ImprimirRotulo(ImpTexto &imp, const std::string &rotulo,
                                            const std::string &valor)
{
    imp.ImprimirTexto(Texto::PreencherDireita(rotulo, LarguraRotulo) + valor);
}

void ImpressaoDeclaracaoTXT::ImprimirBranco(ImpTexto &imp)
{
    imp.ImprimirTexto(" ");
}

void ImpressaoDeclaracaoTXT::ImprimirTitulo(ImpTexto &imp, const std::string &titulo)
{
    imp.ImprimirTraco();
    imp.ImprimirTexto(titulo);
    imp.ImprimirTraco();
}

void ImpressaoDeclaracaoTXT::DefinirCabecalhoDeclaracao(ImpTexto &imp, const IdDeclaracao &declaracao)
{
    imp.LimparCabecalho();
    imp.AdicionarCabecalho("IMPOSTO DE RENDA - PESSOA FÍSICA");
    imp.AdicionarCabecalho("CPF:" + declaracao.GetCPFFormatado());
    imp.AdicionarCabecalho("NOME:" + declaracao.GetNome());
    imp.AdicionarCabecalho("EXERCÍCIO:2007   ANO BASE:2006");
}

namespace {

std::string SimNao(int valor)
{
    return valor == 1 ? "SIM" : "NÃO";
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirIdentificacao(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao)
{
    Contribuinte &contribuinte = *fachada.RecuperarContribuinte(declaracao);
    const Endereco &endereco = contribuinte.GetEndereco();
    Declaracao &dec = *fachada.RecuperarDeclaracao(declaracao);

    imp.ImprimirTexto("IDENTIFICAÇÃO DO CONTRIBUINTE");
    imp.ImprimirTraco();
    ImprimirRotulo(imp, "CPF", declaracao.GetCPFFormatado());
    imp.ImprimirTexto("Nome: " + declaracao.GetNome());
    if (Validador::DataInformada(contribuinte.GetDataNascimento()))
        ImprimirRotulo(imp, "Data de nascimento", DataHora::DataParaTexto(contribuinte.GetDataNascimento()));
    else
        imp.ImprimirTexto("Data de nascimento");
    ImprimirRotulo(imp, "Título eleitoral", contribuinte.GetTituloEleitoral());
    imp.ImprimirTexto("Endereço : " + EnderecoImpresso::TipoLogradouro(endereco.GetTipoLogradouro()) + " "
                      + endereco.GetLogradouro());
    ImprimirRotulo(imp, "Número", endereco.GetNumero());
    imp.ImprimirTexto("Complemento : " + endereco.GetComplemento());
    imp.ImprimirTexto("Bairro/Distrito: " + endereco.GetBairro());
    if (endereco.GetTipoEndereco() == 1) {
        ImprimirRotulo(imp, "Cód. Ext.", endereco.GetCodigoExterior());
        ImprimirRotulo(imp, "ZIP", FormatarCep(endereco.GetCEP()));
        ImprimirRotulo(imp, "DDI/Telefone", endereco.GetDDDFone() + " " + endereco.GetNumeroFone());
        ImprimirRotulo(imp, "DDI/Fax", endereco.GetDDDFax() + " " + endereco.GetNumeroFax());
        imp.ImprimirTexto("Cidade :" + endereco.GetCidade());
        imp.ImprimirTexto("Estado : " + endereco.GetCodigoExterior());
        imp.ImprimirTexto("País : " + endereco.GetCodigoPais());
    } else {
        imp.ImprimirTexto("Município :" + endereco.GetMunicipio().GetDescricao());
        ImprimirRotulo(imp, "Estado", endereco.GetUF().GetCodigo());
        ImprimirRotulo(imp, "CEP", FormatarCep(endereco.GetCEP()));
    }

    ImprimirBranco(imp);
    imp.ImprimirTexto("NATUREZA DA OCUPAÇÃO");
    imp.ImprimirTexto("Código - Descrição");
    imp.ImprimirTexto(contribuinte.GetNaturezaOcupacao().GetCodigo() + " - "
                      + contribuinte.GetNaturezaOcupacao().GetDescricao());
    ImprimirBranco(imp);
    imp.ImprimirTexto("OCUPAÇÃO PRINCIPAL");
    imp.ImprimirTexto("Código - Descrição");
    imp.ImprimirTexto(contribuinte.GetOcupacaoPrincipal().GetCodigo() + " - "
                      + contribuinte.GetOcupacaoPrincipal().GetDescricao());
    ImprimirBranco(imp);

    const int retificadora = dec.GetRetificadora();
    if (retificadora == 1) {
        ImprimirRotulo(imp, "Retificadora", "SIM");
        imp.ImprimirTexto("Número do recibo da declaração anterior");
        ImprimirRotulo(imp, "exercício de 2007", dec.GetNumeroReciboDeclaracaoAnterior());
    } else {
        if (retificadora == 0)
            ImprimirRotulo(imp, "Retificadora", "NÃO");
        imp.ImprimirTexto("Número do recibo da declaração anterior");
        ImprimirRotulo(imp, "do exercício de 2006", dec.GetNumeroReciboUltimaDeclaracao());
    }

    const int conjunta = dec.GetDeclaracaoConjunta();
    if (conjunta == 0 || conjunta == 1)
        ImprimirRotulo(imp, "Declaração em conjunto", SimNao(conjunta));
    else
        imp.ImprimirTexto("Declaração em conjunto: ");

    const int mudanca = dec.GetMudancaEndereco();
    if (mudanca == 0 || mudanca == 1)
        ImprimirRotulo(imp, "Endereço diferente", SimNao(mudanca));
    else
        imp.ImprimirTexto("Endereço diferente: ");
}

} // namespace zirk
