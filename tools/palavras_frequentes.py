"""Frequent words of dialogue, the base of the OCR and verb generators."""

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
connosco ser sou és é somos são era eras éramos eram foi fui foste fomos foram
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
nunca ninguém também muito mesmo homem coisa dizer mais
acabar acabou acabei acaba acordo acordar aceitar acontece aconteceu acontecer adoro agora
aguenta ajudem almoço alma alto alta altura amanhã amigo animal antes aprender aquilo arma
atrás aula avião azul baixo banco bar barco beber beleza bem-vindo boca bola bolso braço
branco cabelo cadeira calma cama caminho campo cansado cansada cantar capaz cara carta casado
casamento caso cavalo cedo cego centro certeza chamada chamado chão chave chefe cheio chegar
chegou chorar chuva cima claro clube coisa colega começar começou comer comida como completo
comprar conhecer conheço conseguir contigo controlo copo corpo correr corre corrida cozinha
criança crianças culpa cuidado dá-me dama danado decidir deixa-me demónio dentro depressa
desculpa-me descobrir desde desejo deus diabo diferente dinheiro direito doente dormir doutor
dúvida encontrar enorme entende entendo escola escolha escrever escuro esperem esposa estrela
exatamente exemplo falta família fazer feliz ferido filme final fome força forma frio fugir
fumo futuro ganhar garrafa gente gosto governo grande guarda guerra hei hoje homem humano
ideia igreja igual ilha imagem inferno inimigo janela jantar jogo jovem juiz junto justiça
ladrão lado lago lembro-me lento letra limpo linha lindo livre livro lobo loja louco lua luta
luz mãe maior mal mandar maneira manhã mar marido matar medo meio melhor memória menina
mentira mercado mesa metade meter mil milhões mim minuto mistério modo molhado momento montanha
morrer morreu motivo muito mulher mundo nada navio negócio nem ninguém noite nome norte nova
nunca obrigado olhar olho olhos ontem ordem ouro ouvir paciência padre palavra papel parar
parte partir passado passar paz pé pedaço pedir peixe pelo pena pensar pequeno perder perdeu
perguntar perigo perigoso perto pessoa pessoas piada plano pobre poder polícia ponte porta
possível preciso presente preso primeiro problema prometo pronto proteger próprio provar
quadro quando quarto quente querida querido rainha rápido razão real realmente rei resposta
resto rio rir roupa saber saída salvar sangue santo saúde segredo seguir seguro semana
sempre senhor sentir sério serviço sinal sítio sobre socorro sol soldado sonho sorte sozinho
talvez tarde telefone temos tempo terra tiro toda todo trabalho trás tudo último volta voltar
acho achei achou adeus agradeço aguentar ajudo ajudou alguma alguns amanhã amava amei amigos
andar andava apanhar apareceu aparecer apenas aqueles aquelas arranjar assustado atenção
atirar atrasado avisar baixa banho barulho bastante bateu beijo bicho bonita bonito buscar
cabeça cabelo caçar cadáver cair caiu calar caminho capitão casar castelo causa cavalheiro
cérebro chamo chega chegaste cheguei cidade cinco claro comandante combate começa comigo
completamente comprei confiar confiança conhece conheci consegue consegui conta contou
conversa conversar coragem corra corri criar cruz cuidar culpado curioso dançar decidi
decisão deixei deixou demasiado depois descansar descobri desculpem desde destino detetive
devagar devemos deves devia diabos dinheiro direção disseram dizer doente dois dólares dor
duas durante dúvidas eleições encontrei encontrou energia engraçado entendi entrada entrar
errado escolher escondido escutar esperança esperava esperei esqueci esquecer estação
estavas estiveram estranho estúpido exército explicar fácil falei falámos família famoso
faz favor fechar feliz ferida festa ficaste ficar filha fim fiquei fiz fizemos fogo fomos
fora forte fotografia fui fugiu ganhei gostava gostei gostaria grávida guardar história
hospital idiota imagina importante informação inteligente interessa inverno irmãos janela
jornal juro lembrar lembras levar levou liberdade ligou limpar longe lugar maldito mamã
mandou manter marcha matei matou médico melhor mensagem mentir merece mesmo metro minha
missão morta morto mostrar motorista mudar música nada nasceu natal negro nenhum nervoso
ninguém noivo novidades número ocupado oficial olhe olhos onde ontem ouviste ouvi pagar
palavras papá parabéns parece parecia partiu pedi pediu peço pensei pensava percebeste
perdi perdão pergunta perguntei permissão personagem pesado pior planeta podemos poderia
ponto porquê posição prazer precisa precisamos precisava preocupado preparado presidente
prisão procura procurar professor prometeu proteção próxima público quarenta quarto quatro
queremos querias questão quieto rapariga recado receber relação relógio responder reunião
rua sabia sabias saí saiu salvo segunda seis sentado sentes ser sério sete sexo silêncio
simples sinto situação sobreviver sofrer sozinha subir suficiente tanto tarde teatro
telefonar temos tenente tentar terceiro terminar teria testemunha tinha tipo tirar todos
tomar trabalhar traição tranquilo trazer três triste tropas último única universidade
vai vale vamos vejo velho vencer vender verdade vergonha vestido viagem vida vinte viste
vivo vizinho voltei vontade voz
""".split()
