NORTH WING                    
12-22-2026
10:30:00
 5 
 4 
 1 
 1500 
 77.5 
 12.5 
 18 
A
LOAD 1
 1 
 2 
 .5 
B
LOAD 2
 1 
 3 
 2 
C
LOAD 3
 1 
 4 
 4.5 
D
LOAD 4
 2 
 1 
 8 
E
LOAD 5
 2 
 2 
 12.5 
F
LOAD 6
 2 
 3 
 18 
G
LOAD 7
 3 
 4 
 24.5 
H
LOAD 8
 3 
 1 
 32 
J
LOAD 9
 3 
 2 
 40.5 
K
LOAD 10
 4 
 3 
 50 
L
LOAD 11
 4 
 4 
 60.5 
M
LOAD 12
 4 
 1 
 72 
N
LOAD 13
 5 
 2 
 84.5 
P
LOAD 14
 5 
 3 
 98 
R
LOAD 15
 5 
 4 
 112.5 
S
LOAD 16
 6 
 1 
 128 
T
LOAD 17
 6 
 2 
 144.5 
U
LOAD 18
 6 
 3 
 162 
