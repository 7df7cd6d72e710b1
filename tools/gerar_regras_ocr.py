#!/usr/bin/env python3
"""Generates the OCR tables from a list of frequent words of dialogue:
- regras_erros_ocr: letter shapes that optical recognition confuses, one confusion per word:
  "m" read as "rn", "d" as "cl", "h" as "li", "l" read as a capital "I" (lower case "i"),
  and a capital "I" read as "l" at the start of a word;
- regras_erros_ocr_b: digits read for letters ("0" for "o", "1" for "l" and "i");
- regras_erros_ocr_c: a tilde read as a circumflex or an acute accent ("nâo", "entáo").
A misreading is kept only when neither the European nor the Brazilian dictionary knows it."""
from regras_comum import dicionario, escrever_tabela

PALAVRAS = """
a o as os um uma uns umas de da do das dos em na no nas nos por pela pelo pelas pelos para
com sem sob sobre entre até desde contra após ante perante como quando onde que quem qual
quais quanto quanta quantos quantas porque porquê se não sim já ainda também só sempre nunca
mais menos muito muita muitos muitas pouco pouca tudo nada algo alguém ninguém cada outro
outra outros outras mesmo mesma mesmos mesmas todo toda todos todas este esta estes estas
esse essa esses essas aquele aquela aqueles aquelas isto isso aquilo aqui ali lá cá aí
agora hoje ontem amanhã depois antes logo então assim bem mal melhor pior tal tão talvez
eu tu ele ela nós vós eles elas me te lhe lhes nos vos meu minha meus minhas teu tua teus
tuas seu sua seus suas nosso nossa nossos nossas dele dela deles delas comigo contigo
conosco connosco ser sou és é somos são era eras éramos eram foi fui foste fomos foram
estar estou estás está estamos estão estava estive esteve ter tenho tens tem temos têm
tinha tive teve haver há havia houve fazer faço fazes faz fazemos fazem fiz fez feito
dizer digo dizes diz dizemos dizem disse disseste dito ir vou vais vai vamos vão ia fomos
vir venho vens vem vimos vêm veio ver vejo vês vê vemos veem vi viu visto dar dou dás dá
damos dão deu dei poder posso podes pode podemos podem pude pôde podia querer quero queres
quer queremos querem quis queria saber sei sabes sabe sabemos sabem soube sabia deixar
deixa deixe ficar fica fico ficou falar falo fala falou olhar olha olhe ouvir ouve ouça
ajudar ajuda matar morrer morreu morto morta viver vida morte homem homens mulher mulheres
filho filha filhos filhas pai mãe pais irmão irmã irmãos amigo amiga amigos amigas senhor
senhora menino menina rapaz rapariga miúdo miúda bebé família casa carro dinheiro trabalho
tempo hora horas dia dias noite noites semana mês ano anos vez vezes coisa coisas nome
mundo cidade país lugar caminho porta água fogo cabeça mão mãos olhos coração polícia
verdade mentira problema culpa favor obrigado obrigada desculpa desculpe adeus olá bom boa
bons boas grande grandes pequeno pequena novo nova velho velha certo certa claro errado
difícil fácil sozinho sozinha primeiro primeira último última próximo próxima melhor
importante possível depressa devagar calma cuidado espera esperar volta voltar sair entra
entrar chama chamar liga ligar conta contar pensa pensar acho achas acha sinto sente sabes
lembro lembra esquece esquecer gosto gostas gosta amo amor ama odeio medo filme música
história escola hospital hotel mal tal qual qualquer quaisquer algum alguma alguns algumas
nenhum nenhuma demais demasiado apenas quase juntos juntas talvez enquanto durante embora
vamos olhem calem ouçam aquilo ninguém alguém dele dela lhe lhes mulher melhor mundo mesmo
momento minuto minutos segundo segundos médico doutor chefe capitão comandante agente
sangue corpo cama quarto cozinha sala rua estrada cidade carro avião barco comboio telefone
telemóvel mensagem carta dinheiro arma armas bala tiro guerra paz fim início meio lado
nunca ninguém também muito mesmo homem coisa dizer mais""".split()

TIPO_A = "txt_tipo_erro_ocr"
TIPO_B = "txt_tipo_erro_ocr_b"
TIPO_C = "txt_tipo_geral"


def variantes_letras(p):
    """Every single-confusion misreading of p."""
    saida = []
    for certo, errado in [("m", "rn"), ("d", "cl"), ("h", "li"), ("l", "i")]:
        i = p.find(certo)
        while i >= 0:
            saida.append(p[:i] + errado + p[i + len(certo):])
            i = p.find(certo, i + 1)
        if p.count(certo) > 1:
            saida.append(p.replace(certo, errado))
    if p.startswith("i"):
        saida.append("l" + p[1:])
    return saida


def variantes_digitos(p):
    saida = []
    for certo, errado in [("o", "0"), ("l", "1"), ("i", "1")]:
        if certo in p:
            saida.append(p.replace(certo, errado))
    return saida


def variantes_til(p):
    saida = []
    for certo, errados in [("ã", "âá"), ("õ", "ôó")]:
        if certo in p:
            saida += [p.replace(certo, e) for e in errados]
    return saida


def main():
    pt = dicionario("pt_PT")
    br = dicionario("pt_BR")

    def valida(erro):
        return (not erro.isdigit() and not pt.conhece(erro) and not br.conhece(erro)
                and not pt.conhece(erro.capitalize()))

    palavras = list(dict.fromkeys(PALAVRAS))
    a, b, c = [], [], []
    for p in palavras:
        a += [(e, p, TIPO_A) for e in variantes_letras(p) if valida(e)]
        b += [(e, p, TIPO_B) for e in variantes_digitos(p) if valida(e)]
        c += [(e, p, TIPO_C) for e in variantes_til(p) if valida(e)]
    cab = ["Generated by tools/gerar_regras_ocr.py; edit the script, not this file."]
    print("regras_erros_ocr", escrever_tabela("regras_erros_ocr", cab, a))
    print("regras_erros_ocr_b", escrever_tabela("regras_erros_ocr_b", cab, b))
    print("regras_erros_ocr_c", escrever_tabela("regras_erros_ocr_c", cab, c))


if __name__ == "__main__":
    main()
