| Hand-written expansion of dbloop.X68 in plain instructions, for GNU as.
| CMP with an immediate source is written as words: GNU as would pick CMPI.
	move.w #9,%d3
L_40000000:
	addq.w #1,%d0
	dbra %d3,L_40000000
	move.w #4,%d4
L_40000001:
	addq.w #1,%d0
	.word 0xB07C,5
	dbne %d4,L_40000001
	move.w %d6,%d5
L_40000002:
	nop
	dbra %d5,L_40000002
	move.w #3,%d2
L_40000003:
	nop
	cmp.l (%a0),%d1
	dbeq %d2,L_40000003
	move.w #2,%d1
L_40000004:
	nop
	.word 0xB07C,3
	dbge %d1,L_40000004
	move.w #1,%d7
L_40000005:
	tst.w %d0
	dbpl %d7,L_40000005
