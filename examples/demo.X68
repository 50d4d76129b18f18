*-----------------------------------------------------------
* Title      : TRAP #15 demo
* Description: console text, numbers in several forms,
*              keyboard input and drawing on the output window
*-----------------------------------------------------------
        ORG     $1000
START:
        LEA     TITLE,A1
        MOVE.B  #13,D0          text up to its zero, then CR LF
        TRAP    #15

* A table of n, n squared and n in binary, for n = 1 to 5
        MOVEQ   #1,D3
ROW     MOVE.L  D3,D1
        MOVEQ   #4,D2
        MOVE.B  #20,D0          D1 right-justified in D2 columns
        TRAP    #15
        MOVE.L  D3,D1
        MULU    D3,D1
        MOVEQ   #6,D2
        MOVE.B  #20,D0
        TRAP    #15
        LEA     GAP,A1
        MOVE.B  #14,D0          text up to its zero
        TRAP    #15
        MOVE.L  D3,D1
        MOVEQ   #2,D2
        MOVE.B  #15,D0          D1 in the radix in D2
        TRAP    #15
        BSR     NEWLINE
        ADDQ.L  #1,D3
        CMPI.L  #5,D3
        BLE     ROW

* A red box and a blue ellipse beside the text, with a caption
        MOVE.L  #$000000FF,D1
        MOVE.B  #80,D0          pen colour
        TRAP    #15
        MOVE.B  #81,D0          fill colour
        TRAP    #15
        MOVE.W  #400,D1
        MOVE.W  #20,D2
        MOVE.W  #500,D3
        MOVE.W  #100,D4
        MOVE.B  #87,D0          filled rectangle
        TRAP    #15
        MOVE.L  #$00FF0000,D1
        MOVE.B  #80,D0
        TRAP    #15
        MOVE.B  #81,D0
        TRAP    #15
        MOVE.W  #520,D1
        MOVE.W  #20,D2
        MOVE.W  #620,D3
        MOVE.W  #100,D4
        MOVE.B  #88,D0          filled ellipse
        TRAP    #15
        LEA     CAPTION,A1
        MOVE.W  #400,D1
        MOVE.W  #110,D2
        MOVE.B  #95,D0          text at a pixel position
        TRAP    #15
        MOVE.B  #94,D0          show the drawing now
        TRAP    #15

* Keyboard: a number, then a name
        LEA     ASKNUM,A1
        MOVE.B  #18,D0          prompt, then read a number into D1
        TRAP    #15
        MOVE.L  D1,D5
        LEA     TWICE,A1
        ADD.L   D1,D1
        MOVE.B  #17,D0          text, then D1 in decimal
        TRAP    #15
        LEA     INHEX,A1
        MOVE.B  #14,D0
        TRAP    #15
        MOVE.L  D5,D1
        MOVEQ   #16,D2
        MOVE.B  #15,D0
        TRAP    #15
        BSR     NEWLINE

        LEA     ASKNAME,A1
        MOVE.B  #14,D0
        TRAP    #15
        LEA     NAME,A1
        MOVE.B  #2,D0           read a line at A1, its length into D1
        TRAP    #15
        LEA     HELLO,A1
        MOVE.B  #14,D0
        TRAP    #15
        LEA     NAME,A1
        MOVE.B  #0,D0           D1 characters from A1, then CR LF
        TRAP    #15

        MOVE.B  #9,D0           end of the program
        TRAP    #15

NEWLINE LEA     CRLF,A1
        MOVE.B  #14,D0
        TRAP    #15
        RTS

TITLE   DC.B    'TRAP #15 demo: text, numbers, input and graphics',0
GAP     DC.B    '   ',0
CAPTION DC.B    'Box and ellipse',0
ASKNUM  DC.B    'Enter a number: ',0
TWICE   DC.B    'Twice that is ',0
INHEX   DC.B    ', it is $',0
ASKNAME DC.B    'Your name: ',0
HELLO   DC.B    'Hello, ',0
CRLF    DC.B    13,10,0
NAME    DS.B    82

        END     START
