/*
 * Exercises the helpers that build, place, save and load the store's XML documents. Most tests
 * build a loose element in a scratch document, place it under a root and check the child order or
 * serialized text, since an element from another document is copied while one from the same
 * document is moved. The loading tests write files into a temporary folder, load them and check
 * the outcome, the error position and the values read. Namespaces run through all of it: a loose
 * element declares its own, and loses that declaration where the parent's namespace already covers
 * it.
 */
#include "store/core/DocumentoXML.h"

#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/FabricaInformacoesBancarias.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace zirk {
namespace {

// The exact-bytes test spells this namespace out as literal text, so changing the constant fails
// there instead of silently changing the format of saved files.
const std::string Uri = RepositorioZirkXML::NamespaceURI;

// The names of the child elements, in order.
std::string Filhos(pugi::xml_node pai)
{
    std::string nomes;
    // Nodes of all types are visited, and a text node has an empty name. White space kept after a
    // child A would therefore show up as "A," and fail the comparison, which the loading test
    // relies on.
    for (pugi::xml_node filho : pai.children())
        nomes += (nomes.empty() ? "" : ",") + std::string(filho.name());
    return nomes;
}

// A root with the children named in the list, each with an attribute telling it is the old one.
pugi::xml_node RaizCom(pugi::xml_document &documento, const std::vector<const char *> &filhos)
{
    // The mark lets a test tell an element that was kept from one that was created or replaced,
    // which the names alone cannot show.
    pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, "Declaracao", Uri);
    for (const char *nome : filhos)
        raiz.append_child(nome).append_attribute("velho").set_value("1");
    return raiz;
}

TEST(DocumentoXMLTest, BytesExatosDeUmDocumentoGravado)
{
    // The setters get values whose stored form differs from the input: the CPF loses its
    // punctuation, Gerada becomes "true", and 255 in Retificadora becomes a single space.
    IdDeclaracao id("123");
    id.SetCPF("123.456.789-01");
    id.SetNome("José & Cia <Ltda>");
    id.SetGerada(true);
    id.SetRetificadora(255);
    InformacoesBancarias banco;
    banco.SetDebitoAutomatico(true);
    banco.SetCodigoBanco("001");

    pugi::xml_document documento;
    pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, "Declaracao", Uri);
    pugi::xml_document rascunho;
    // Both sections are built in the scratch document, so placing them under the root copies them
    // across and drops their own xmlns. In the expected text only the root declares the namespace.
    pugi::xml_node dados = DocumentoXML::NovoElemento(&rascunho, "DadosDeclaracao", Uri);
    DocumentoXML::Anexar(
        dados, FabricaInformacoesBancarias::GerarElemento(&banco, "InformacoesBancarias", &rascunho, Uri));
    DocumentoXML::Anexar(raiz, FabricaIdDeclaracao::GerarElemento(&id, "IdDeclaracao", &rascunho, Uri));
    // Position 0 puts this element ahead of IdDeclaracao, although IdDeclaracao was attached
    // first.
    DocumentoXML::InserirNaPosicao(raiz, dados, 0);

    teste::PastaTemporaria pasta;
    // An assertion that stops the test, because the comparison below has nothing to read if saving
    // failed.
    ASSERT_TRUE(DocumentoXML::Gravar(GravacaoSegura(), documento, (pasta / "DEC123.xml").string()));
    // The whole file is compared, so attribute order, the missing line breaks and the escaping are
    // all fixed: & and < are escaped in a value while > stays raw. Fields never set are written as
    // empty attributes, not left out. The bank's flag is written as "1" but Gerada as "true".
    EXPECT_EQ(pasta.Ler("DEC123.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Declaracao xmlns=\"urn:zirk2007:declaracao\">"
              "<DadosDeclaracao><InformacoesBancarias DebitoAutomatico=\"1\" CodigoBanco=\"001\" "
              "CodigoAgencia=\"\" "
              "DVAgencia=\"\" ContaCorrente=\"\" DVContaCorrente=\"\"/></DadosDeclaracao>"
              "<IdDeclaracao IDDeclaracao=\"123\" CPF=\"12345678901\" Nome=\"José &amp; Cia &lt;Ltda>\" "
              "Gerada=\"true\" Retificadora=\" \" Completa=\"false\" Recibo=\"\"/>"
              "</Declaracao>");
}

TEST(DocumentoXMLTest, ElementoDeOutroDocumentoECopiadoEODoMesmoEMovido)
{
    pugi::xml_document documento;
    pugi::xml_node raiz = RaizCom(documento, {"A"});
    pugi::xml_document rascunho;
    pugi::xml_node copiado = DocumentoXML::NovoElemento(&rascunho, "B", Uri);
    EXPECT_STREQ(copiado.attribute("xmlns").value(), Uri.c_str()) << "a loose element carries its namespace";
    // The returned handle is the copy inside the tree. The handle passed in still refers to the
    // scratch element, which keeps its xmlns and can be placed again, as happens further down.
    pugi::xml_node colocado = DocumentoXML::Anexar(raiz, copiado);
    EXPECT_FALSE(colocado.attribute("xmlns")) << "the namespace in force is not declared again";
    EXPECT_TRUE(rascunho.child("B")) << "copied from the scratch document";

    // Created in the target document itself, the new element starts at the top level beside the
    // root, so placing it has to move it. A copy would leave "Declaracao,C" at the top.
    pugi::xml_node movido = DocumentoXML::NovoElemento(&documento, "C", Uri);
    DocumentoXML::InserirApos(raiz, movido, "A");
    EXPECT_EQ(Filhos(raiz), "A,C,B");
    EXPECT_EQ(Filhos(documento), "Declaracao") << "moved, not left at the top";

    // Where another namespace is in force the declaration stays.
    pugi::xml_document outro;
    // This parent declares no namespace, so dropping the xmlns of the element would change which
    // namespace it belongs to.
    pugi::xml_node semNamespace = outro.append_child("REPOSITORIOS");
    EXPECT_STREQ(DocumentoXML::Anexar(semNamespace, copiado).attribute("xmlns").value(), Uri.c_str());

    // Without a document there is nowhere to create the node, and an empty handle comes back
    // instead of an error.
    EXPECT_FALSE(DocumentoXML::NovoElemento(nullptr, "X", Uri));
}

// A document whose root is in another namespace (a file written elsewhere) gets new elements in
// that namespace, with their children: never a second default namespace inside it.
TEST(DocumentoXMLTest, ElementoNovoFicaNoNamespaceDaRaiz)
{
    pugi::xml_document documento;
    pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, "Declaracao", "urn:outro");
    pugi::xml_document rascunho;
    // The store's namespace gets into this subtree in two ways: on the element itself and on the
    // Saida child below. Both have to go when it is placed under a root in another namespace.
    pugi::xml_node dados = DocumentoXML::NovoElemento(&rascunho, "DadosDeclaracao", Uri);
    DocumentoXML::Anexar(dados, DocumentoXML::NovoElemento(&rascunho, "Completa", Uri));
    // The attribute is set directly through pugixml, bypassing the helpers, so a redundant
    // declaration is really present below the top of the subtree.
    pugi::xml_node repetido = dados.append_child("Saida");
    repetido.append_attribute("xmlns").set_value(Uri.c_str());
    DocumentoXML::Anexar(raiz, dados);
    // Created in the target document, this element takes the moving path, where the one before it
    // took the copying path. Both must adopt the root's namespace.
    DocumentoXML::Anexar(raiz, DocumentoXML::NovoElemento(&documento, "IdDeclaracao", Uri));

    const std::string texto = DocumentoXML::Serializar(documento);
    // Searching the full text finds a leftover declaration at any depth, including the one put on
    // Saida.
    EXPECT_EQ(texto.find(Uri), std::string::npos) << texto;
    EXPECT_TRUE(
        DocumentoXML::EhElemento(raiz.child("DadosDeclaracao").child("Completa"), "Completa", "urn:outro"));
    EXPECT_TRUE(DocumentoXML::EhElemento(raiz.child("IdDeclaracao"), "IdDeclaracao", "urn:outro"));
}

TEST(DocumentoXMLTest, ElementoSemLugarLevantaErro)
{
    pugi::xml_document documento;
    pugi::xml_node raiz = RaizCom(documento, {"A"});
    pugi::xml_document rascunho;
    pugi::xml_node novo = DocumentoXML::NovoElemento(&rascunho, "Bens", Uri);
    // An empty handle stands for a missing parent, or in the second case for a missing element to
    // place.
    const pugi::xml_node nenhum;
    // The operations are only stored here and run in the loop below. They capture by reference, so
    // the nodes and documents above must outlive the list.
    const std::vector<std::pair<const char *, std::function<void()>>> operacoes {
        {"Anexar",
         [&] {
             DocumentoXML::Anexar(nenhum, novo);
         }},
        {"Anexar nada",
         [&] {
             DocumentoXML::Anexar(raiz, nenhum);
         }},
        {"InserirApos",
         [&] {
             DocumentoXML::InserirApos(nenhum, novo, "A");
         }},
        {"InserirNaPosicao",
         [&] {
             DocumentoXML::InserirNaPosicao(nenhum, novo, 0);
         }},
        {"Substituir",
         [&] {
             DocumentoXML::Substituir(nenhum, novo);
         }},
        {"SubstituirOuInserirApos",
         [&] {
             DocumentoXML::SubstituirOuInserirApos(nenhum, novo, "A");
         }},
        {"ObterOuCriarFilho",
         [&] {
             DocumentoXML::ObterOuCriarFilho(nenhum, "Bens");
         }},
    };
    for (const auto &[nome, operacao] : operacoes) {
        std::string mensagem = teste::MensagemDaFalha<ERepositorioXMLError>(operacao);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message free to vary.
        EXPECT_EQ(mensagem.rfind("Repositório XML - Erro interno, o elemento ", 0), 0u)
            << nome << ": " << mensagem;
    }
    // One of the failing calls was given this root as its parent, so an unchanged list shows that
    // the error came before any change to the tree.
    EXPECT_EQ(Filhos(raiz), "A") << "nothing placed anywhere";
}

TEST(DocumentoXMLTest, ColocarNoLugar)
{
    struct Caso
    {
        std::vector<const char *> filhos;
        // For the positional operation the last character is the index: "InserirNaPosicao1" gives
        // '1' - '0' = 1. Only a single digit can be expressed this way.
        std::string operacao;
        std::string esperado;
    };
    // The anchor for the first two operations is Pagamentos. When it is missing the element goes
    // to the end, so "Dividas" becomes "Dividas,Bens". An existing Bens is replaced where it
    // stands, whatever the anchor says. A position beyond the last child also means the end:
    // position 1 under an empty root gives just "Bens".
    const std::vector<Caso> casos {
        {{"Pagamentos", "Dividas"}, "InserirApos", "Pagamentos,Bens,Dividas"},
        {{"Dividas"}, "InserirApos", "Dividas,Bens"},
        {{}, "InserirApos", "Bens"},
        {{"Pagamentos", "Bens", "Dividas"}, "SubstituirOuInserirApos", "Pagamentos,Bens,Dividas"},
        {{"Dividas", "Bens"}, "SubstituirOuInserirApos", "Dividas,Bens"},
        {{"Pagamentos", "Dividas"}, "SubstituirOuInserirApos", "Pagamentos,Bens,Dividas"},
        {{"DadosDeclaracao", "Contribuinte"}, "InserirNaPosicao1", "DadosDeclaracao,Bens,Contribuinte"},
        {{"DadosDeclaracao"}, "InserirNaPosicao1", "DadosDeclaracao,Bens"},
        {{}, "InserirNaPosicao1", "Bens"},
        {{"Contribuinte"}, "InserirNaPosicao0", "Bens,Contribuinte"},
    };
    for (const Caso &caso : casos) {
        pugi::xml_document documento;
        pugi::xml_node raiz = RaizCom(documento, caso.filhos);
        pugi::xml_document rascunho;
        // Unlike the children made by RaizCom, this element has no "velho" attribute, which is how
        // the last check tells it from a Bens that was there before.
        pugi::xml_node novo = DocumentoXML::NovoElemento(&rascunho, "Bens", Uri);
        pugi::xml_node colocado;
        if (caso.operacao == "InserirApos")
            colocado = DocumentoXML::InserirApos(raiz, novo, "Pagamentos");
        else if (caso.operacao == "SubstituirOuInserirApos")
            colocado = DocumentoXML::SubstituirOuInserirApos(raiz, novo, "Pagamentos");
        else
            colocado = DocumentoXML::InserirNaPosicao(raiz, novo, caso.operacao.back() - '0');
        EXPECT_EQ(Filhos(raiz), caso.esperado) << caso.operacao << " " << caso.esperado;
        // Node handles compare by identity, so the returned handle must be the element in the tree
        // and not the scratch one.
        EXPECT_EQ(colocado, raiz.child("Bens"));
        EXPECT_FALSE(raiz.child("Bens").attribute("velho")) << "the new element took the old one's place";
    }
}

TEST(DocumentoXMLTest, ObterOuCriarFilho)
{
    pugi::xml_document documento;
    pugi::xml_node raiz = RaizCom(documento, {"Pagamentos", "Dividas", "Bens"});
    // Bens exists but does not follow Pagamentos. It is returned as it is, neither moved nor
    // recreated: the anchor matters only when a child has to be created.
    EXPECT_TRUE(DocumentoXML::ObterOuCriarFilho(raiz, "Bens", "Pagamentos").attribute("velho"));
    EXPECT_EQ(Filhos(raiz), "Pagamentos,Dividas,Bens");
    // Eleicoes goes straight after its anchor, ahead of Bens. An anchor that is not found, or none
    // at all, puts the new child at the end, so Doacoes and Outro follow in call order.
    DocumentoXML::ObterOuCriarFilho(raiz, "Eleicoes", "Dividas");
    DocumentoXML::ObterOuCriarFilho(raiz, "Doacoes", "Inexistente");
    DocumentoXML::ObterOuCriarFilho(raiz, "Outro");
    EXPECT_EQ(Filhos(raiz), "Pagamentos,Dividas,Eleicoes,Bens,Doacoes,Outro");
    EXPECT_FALSE(DocumentoXML::BuscarFilho(raiz, "bens")) << "names are compared exactly";
}

TEST(DocumentoXMLTest, CargaEPosicaoDoErro)
{
    teste::PastaTemporaria pasta;
    pugi::xml_document documento;
    // A file that cannot be read is reported differently from one that is read but malformed. An
    // empty file, checked further down, counts as malformed.
    EXPECT_EQ(DocumentoXML::Carregar(documento, (pasta / "nao-existe.xml").string()).situacao,
              DocumentoXML::ResultadoCarga::Situacao::Ilegivel);
    pasta.Escrever("vazio.xml", "");
    pasta.Escrever("bom.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Declaracoes>\r\n  <A/>\r\n</Declaracoes>");
    // The element b is still open when the end tag of a arrives, so the error falls on the second
    // line, after a CR LF that must count as one line break.
    pasta.Escrever("ruim.xml", "<a>\r\n<b>é</a>");
    EXPECT_EQ(DocumentoXML::Carregar(documento, (pasta / "vazio.xml").string()).situacao,
              DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe);
    ASSERT_TRUE(DocumentoXML::Carregar(documento, (pasta / "bom.xml").string()));
    EXPECT_EQ(Filhos(documento.document_element()), "A") << "no text nodes from the line breaks";
    // The same document still holds the good file here, which is what makes the later check for an
    // empty document meaningful.
    DocumentoXML::ResultadoCarga ruim = DocumentoXML::Carregar(documento, (pasta / "ruim.xml").string());
    EXPECT_EQ(ruim.situacao, DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe);
    EXPECT_FALSE(DocumentoXML::Ativo(documento)) << "a failed load leaves the document empty";
    EXPECT_EQ(ruim.linha, 2);

    struct Caso
    {
        std::string texto;
        // A byte offset counted from 0, whereas the line and column are counted from 1 and the
        // column counts characters, not bytes.
        size_t deslocamento;
        int linha, coluna;
    };
    for (const Caso &caso : std::vector<Caso> {{"abc", 0, 1, 1},
                                               {"abc", 2, 1, 3},
                                               {"a\nbc", 3, 2, 2},
                                               {"a\r\nbc", 4, 2, 2},
                                               {"a\rb", 2, 2, 1},
                                               {"\n\nçãoX", 7, 3, 4},
                                               {"ab", 99, 1, 3}}) {
        // Zero is never a valid line or column, so an output left unset fails the checks.
        int linha = 0, coluna = 0;
        DocumentoXML::CalcularPosicao(caso.texto, caso.deslocamento, linha, coluna);
        EXPECT_EQ(linha, caso.linha) << caso.texto << " @" << caso.deslocamento;
        EXPECT_EQ(coluna, caso.coluna) << caso.texto << " @" << caso.deslocamento;
    }
}

TEST(DocumentoXMLTest, ArquivoQueOutroLeitorRecusariaEstaCorrompido)
{
    // pugixml takes each of these, and the next save would change the file without a word.
    struct Caso
    {
        const char *nome;
        std::string texto;
        // The position is that of the node holding the fault, not of the faulty byte. For an
        // element it is the name after the "<": in "  <Outra/>" that is column 4. For a text it is
        // its first character: after the 12 characters of "<Declaracao>" that is column 13.
        int linha, coluna;
    };
    const std::string inicio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const Caso &caso : std::vector<Caso> {
             {"second top-level element", inicio + "<Declaracao/>\n  <Outra/>", 3, 4},
             {"undefined entity in an attribute", inicio + "<Declaracao>\n<A v=\"&nada;\"/></Declaracao>", 3,
              2},
             {"undefined entity in text", inicio + "<Declaracao>x &nada; y</Declaracao>", 2, 13},
             {"reference to a forbidden character", inicio + "<Declaracao v=\"&#1;\"/>", 2, 2},
             {"unterminated reference", inicio + "<Declaracao v=\"a & b\"/>", 2, 2},
             {"control character", inicio + "<Declaracao v=\"a\x02\"/>", 2, 2},
             {"invalid UTF-8", inicio + "<Declaracao v=\"S\xE3o\"/>", 2, 2},
         }) {
        teste::PastaTemporaria pasta;
        pasta.Escrever("d.xml", caso.texto);
        pugi::xml_document documento;
        DocumentoXML::ResultadoCarga resultado
            = DocumentoXML::Carregar(documento, (pasta / "d.xml").string());
        EXPECT_EQ(resultado.situacao, DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe) << caso.nome;
        EXPECT_EQ(resultado.linha, caso.linha) << caso.nome;
        EXPECT_EQ(resultado.coluna, caso.coluna) << caso.nome;
        EXPECT_FALSE(DocumentoXML::Ativo(documento)) << caso.nome;
    }
    // What XML defines stays accepted (a tab in an attribute is a blank, as XML normalises it).
    teste::PastaTemporaria pasta;
    // Covers the predefined entities, a decimal and a hexadecimal reference, a raw tab and an
    // unescaped & inside CDATA. U+10000 is the first character that takes four bytes in UTF-8, F0
    // 90 80 80, as expected below.
    pasta.Escrever("d.xml", inicio + "<D v=\"&lt;&amp;&#233;&#x10000;\t\">a &gt; b<![CDATA[ & ]]></D>");
    pugi::xml_document documento;
    ASSERT_TRUE(DocumentoXML::Carregar(documento, (pasta / "d.xml").string()));
    EXPECT_EQ(std::string(documento.document_element().attribute("v").value()), "<&é\xF0\x90\x80\x80 ");
}

// A long file is checked a stretch at a time: its characters of two, three and four bytes, wherever they
// fall, load as they are and the bytes kept are the file's; a tab at its start is turned into a space, as XML
// normalises it, however far the file goes on; a byte that is wrong or an undefined reference far into the
// file is seen as in a short one.
TEST(DocumentoXMLTest, ArquivoLongoConferidoInteiro)
{
    // 10 bytes of characters of every length, repeated past several stretches; each start shifts them by
    // one byte, so that every byte of each character stands once at every place.
    std::string caracteres;
    // The pattern is 2 + 3 + 4 + 1 = 10 bytes, so the loop stops at exactly 50000. The literal is
    // split before the "a" because a hexadecimal escape takes every hex digit that follows, and
    // "\x80a" would be read as one escape.
    while (caracteres.size() < 50000)
        caracteres += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                      "a"; // é € 😀 a
    // The ending goes just before the closing quote, which puts a defect some 50000 bytes into the
    // file.
    const auto documento = [&](size_t deslocamento, const std::string &fim) {
        return std::string(DocumentoXML::LinhaDeclaracao) + "<D v=\"\t" + std::string(deslocamento, 'x')
            + caracteres + fim + "\"/>";
    };
    teste::PastaTemporaria pasta;
    const std::string caminho = (pasta / "DEC.xml").string();
    // Ten shifts match the ten-byte pattern; an eleventh would repeat the alignment of the first.
    for (size_t deslocamento = 0; deslocamento < 10; ++deslocamento) {
        SCOPED_TRACE(deslocamento);
        pasta.Escrever("DEC.xml", documento(deslocamento, "z"));
        pugi::xml_document lido;
        const DocumentoXML::ResultadoCarga resultado = DocumentoXML::Carregar(lido, caminho);
        ASSERT_TRUE(resultado);
        EXPECT_EQ(std::string(lido.document_element().attribute("v").value()),
                  " " + std::string(deslocamento, 'x') + caracteres + "z");
        // Must come before the loop below, which overwrites the file these bytes are compared
        // with.
        EXPECT_TRUE(resultado.lido.Confere(caminho)) << "the bytes kept are not the file's";
        // In order: a continuation byte with no lead byte, a lead byte followed by the closing
        // quote instead of its continuation, a control character, and an entity that is not
        // defined.
        for (const char *defeito : {"\x80", "\xC3", "\x02", "&nada;"}) {
            pasta.Escrever("DEC.xml", documento(deslocamento, defeito));
            EXPECT_EQ(DocumentoXML::Carregar(lido, caminho).situacao,
                      DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe)
                << defeito;
        }
    }
}

TEST(DocumentoXMLTest, DocumentoSemRaizNaoEAtivo)
{
    // A newly constructed document has no root, and creating one is enough to make it active, even
    // with no children.
    pugi::xml_document documento;
    EXPECT_FALSE(DocumentoXML::Ativo(documento));
    DocumentoXML::CriarRaiz(documento, "GanhosCapital", Uri);
    EXPECT_TRUE(DocumentoXML::Ativo(documento));
    EXPECT_EQ(DocumentoXML::Serializar(documento),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>");
}

// A document is read as every XML reader reads it, whether it holds white space the parse must turn
// into spaces (tabs and line breaks in a value, a line end CR LF) or only what the store writes: each
// value read is the one pugixml gives with its default options, and the references to such characters
// stay what they stand for.
TEST(DocumentoXMLTest, BrancosDosValoresComoOsDeOutroLeitor)
{
    const std::string raiz = "<Declaracao xmlns=\"" + Uri + "\">";
    // The first text writes the white space as references, which must come back as real tab, LF
    // and CR. The second has it raw, where each becomes a space and CR LF becomes only one: "a b c
    // d". The third has it between elements and inside a text, where CR LF is read as LF.
    const std::vector<std::string> textos {
        raiz + "<Bem Nome=\"a&#9;b&#10;c&#13;d\" Valor=\"1,00\"/></Declaracao>",
        raiz + "<Bem Nome=\"a\tb\nc\r\nd\" Valor=\"1,00\"/></Declaracao>",
        raiz + "\r\n<Bem Nome=\"a b\" Valor=\"1,00\"/>\r\n<Obs>linha\r\noutra</Obs></Declaracao>",
    };
    teste::PastaTemporaria pasta;
    for (const std::string &texto : textos) {
        SCOPED_TRACE(texto);
        pasta.Escrever("DEC.xml", std::string(DocumentoXML::LinhaDeclaracao) + texto);
        pugi::xml_document lido, esperado;
        ASSERT_TRUE(DocumentoXML::Carregar(lido, (pasta / "DEC.xml").string()));
        // The reference reading uses pugixml's default options on the same text, so the expected
        // values come from the parser and are not written by hand.
        ASSERT_TRUE(esperado.load_string((std::string(DocumentoXML::LinhaDeclaracao) + texto).c_str()));
        const pugi::xml_node bem = lido.document_element().child("Bem");
        EXPECT_STREQ(bem.attribute("Nome").value(),
                     esperado.document_element().child("Bem").attribute("Nome").value());
        // Only the third text has an Obs element; for the others both sides give an empty string.
        EXPECT_STREQ(lido.document_element().child("Obs").text().get(),
                     esperado.document_element().child("Obs").text().get());
    }
}

} // namespace
} // namespace zirk
